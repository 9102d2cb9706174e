// The facade's forwarders to the rebar grade codes.
#include "frame/kw_common_ui_interface.h"
#include "frame/kwsteeljbopr.h"

// These members keep no state and change no argument, so the handling of unknown codes is that of
// kwsteeljbopr.
int CKwCommonUIInterface::GetJbIndex(const CString& code) { return kwsteeljbopr::GetJbIndex(code); }
int CKwCommonUIInterface::CheckSteelJb(const CString& code) { return kwsteeljbopr::CheckSteelJb(code); }
CString CKwCommonUIInterface::ConvertSteelJb(CString code) { return kwsteeljbopr::ConvertSteelJb(code); }
CString CKwCommonUIInterface::GetJbShowName(const CString& code) { return kwsteeljbopr::GetJbShowName(code); }
// The facade offers this name by position only; the form by code exists in the namespace alone.
CString CKwCommonUIInterface::GetJbShowNameWithA(int position, int withCode) {
    return kwsteeljbopr::GetJbShowNameWithA(position, withCode);
}
