// Elevation limits: an elevation that a user types (the top or bottom level
// of a foundation, a pile cap or a beam) must lie strictly between two limits
// of the installation, read from <system-data folder>\sysdata\KwConfig.ini,
// section "Globe": "MaxBg" and "MinBg" in whole metres (100 and -100 when
// absent) and "ErrBgHintMsg", the message callers show for a wrong elevation.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

class KWCOMMONUI_API CBgLimitOpr {
public:
    // The one instance, which reads the limits on the first call.
    static CBgLimitOpr& GetInstance();

    CBgLimitOpr(const CBgLimitOpr&) = default;
    CBgLimitOpr& operator=(const CBgLimitOpr&) = default;

    // Reads the limits and the message again.
    void Init();
    CString GetHintMsg() const;

    // 1 when the elevation, in the unit "m" or "mm" (any case), lies strictly
    // between the limits; 0 for another unit, an elevation beyond the range
    // of an int in millimetres, and a text that is no decimal number.
    int CheckBg(int value, const CString& unit) const;
    int CheckBg(double value, const CString& unit) const;
    int CheckBg(CString value, const CString& unit) const;
    int CheckiBgM(int value) const;
    int CheckiBgMM(int value) const;
    int CheckdBgM(double value) const;
    int CheckdBgMM(double value) const;
    int CheckstrBgM(CString value) const;
    int CheckstrBgMM(CString value) const;

protected:
    // 1 for "m" or "mm" in any case.
    static int CheckUnit(const CString& unit);
    // Millimetres per unit: 1000 for "m" in any case, else 1.
    static int TransValue(const CString& unit);

private:
    CBgLimitOpr();
    int checkMillimetres(double millimetres) const;

    int m_nMaxBg;  // millimetres
    int m_nMinBg;  // millimetres
    CString m_strHintMsg;
};

// Elevation checks of component parameters.
class KWCOMMONUI_API CGjsxBgOpr {
public:
    // 1 when the parameter of the component type is no elevation, or when its
    // value, in millimetres, passes CBgLimitOpr; else 0. The parameters
    // "jcdbg", "jdbg", "jdibg" and "lddbg" are elevations of every component;
    // others are when the system's elevation-parameter table lists them.
    static int CheckGjsx(int comtype, const CString& name, const CString& value);
};
