#include "support/strings.h"

#include <frame/ui_common_callback.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> g_calls;

void recordPlain() { g_calls.push_back(L"plain"); }
void recordText(const CString& text) { g_calls.push_back(text); }
CString xmtzValue(int kind, const CString& first, const CString& second) {
    CString text;
    text.Format(L"%d:%s:%s", kind, first.GetString(), second.GetString());
    return text;
}
void export3dA(CConnect_sqlite*, int mode, void*, void*) { g_calls.push_back(mode == 1 ? L"A1" : L"A"); }
void export3dB(CConnect_sqlite*, int, void*, void*) { g_calls.push_back(L"B"); }

struct PlainTriple {
    const char* name;
    int (*regist)(CUICommonCallBack::NoArgumentFunction);
    int (*unregist)();
    int (*call)();
};

const PlainTriple kPlain[] = {
    {"CloudReportExport", &CUICommonCallBack::RegistCloudReportExport, &CUICommonCallBack::UnRegistCloudReportExport,
     &CUICommonCallBack::CallCloudReportExport},
    {"CloudKBimExport", &CUICommonCallBack::RegistCloudKBimExport, &CUICommonCallBack::UnRegistCloudKBimExport,
     &CUICommonCallBack::CallCloudKBimExport},
    {"InitExportForKBim", &CUICommonCallBack::RegistInitExportForKBim, &CUICommonCallBack::UnRegistInitExportForKBim,
     &CUICommonCallBack::CallInitExportForKBim},
    {"ReSetbNeedXmtz", &CUICommonCallBack::RegistReSetbNeedXmtz, &CUICommonCallBack::UnRegistReSetbNeedXmtz,
     &CUICommonCallBack::CallReSetbNeedXmtz},
};

struct TextTriple {
    const char* name;
    int (*regist)(CUICommonCallBack::TextFunction);
    int (*unregist)();
    int (*call)(const CString&);
};

const TextTriple kText[] = {
    {"CloudKBimImport", &CUICommonCallBack::RegistCloudKBimImport, &CUICommonCallBack::UnRegistCloudKBimImport,
     &CUICommonCallBack::CallCloudKBimImport},
    {"CloudExportProjectImage", &CUICommonCallBack::RegistCloudExportProjectImage,
     &CUICommonCallBack::UnRegistCloudExportProjectImage, &CUICommonCallBack::CallCloudExportProjectImage},
};

TEST(CallbackRegistryTest, PlainCallsAnswerOneAndReachOnlyTheirOwnFunction) {
    for (const PlainTriple& t : kPlain) {
        g_calls.clear();
        EXPECT_EQ(t.call(), 1) << t.name;  // nothing registered
        EXPECT_EQ(t.regist(&recordPlain), 1) << t.name;
        EXPECT_EQ(t.call(), 1) << t.name;
        for (const PlainTriple& other : kPlain)
            if (&other != &t) other.call();
        EXPECT_EQ(g_calls.size(), 1u) << t.name;
        EXPECT_EQ(t.unregist(), 1) << t.name;
        EXPECT_EQ(t.call(), 1) << t.name;
        EXPECT_EQ(t.regist(nullptr), 1) << t.name;  // stored as given: nothing registered
        EXPECT_EQ(t.call(), 1) << t.name;
        EXPECT_EQ(g_calls.size(), 1u) << t.name;
    }
}

TEST(CallbackRegistryTest, TextCallsPassTheTextOn) {
    for (const TextTriple& t : kText) {
        g_calls.clear();
        EXPECT_EQ(t.call(L"none"), 1) << t.name;
        t.regist(&recordText);
        EXPECT_EQ(t.call(L"工程.kbim"), 1) << t.name;
        t.unregist();
        t.call(L"after");
        EXPECT_EQ(g_calls, (std::vector<CString>{L"工程.kbim"})) << t.name;
    }
}

TEST(CallbackRegistryTest, ItemFeatureValueIsEmptyUntilRegistered) {
    EXPECT_EQ(CUICommonCallBack::CallGetXmtzValue(1, L"a", L"b"), L"");
    EXPECT_EQ(CUICommonCallBack::RegistGetXmtzValue(&xmtzValue), 1);
    EXPECT_EQ(CUICommonCallBack::CallGetXmtzValue(3, L"名称", L"值"), L"3:名称:值");
    EXPECT_EQ(CUICommonCallBack::UnRegistGetXmtzValue(), 1);
    EXPECT_EQ(CUICommonCallBack::CallGetXmtzValue(3, L"x", L"y"), L"");
}

TEST(CallbackRegistryTest, ThreeDimensionalExportKeepsTheFirstFunction) {
    g_calls.clear();
    CUICommonCallBack::DoKwBimExportWorldDraw3D(nullptr, 1, nullptr, nullptr);  // nothing registered
    EXPECT_EQ(CUICommonCallBack::RegKwBimExportWorldDraw3D(nullptr), 0);
    EXPECT_EQ(CUICommonCallBack::RegKwBimExportWorldDraw3D(&export3dA), 1);
    EXPECT_EQ(CUICommonCallBack::RegKwBimExportWorldDraw3D(&export3dB), 0);
    CUICommonCallBack::DoKwBimExportWorldDraw3D(nullptr, 1, nullptr, nullptr);
    EXPECT_EQ(CUICommonCallBack::UnRegKwBimExportWorldDraw3D(), 1);
    EXPECT_EQ(CUICommonCallBack::RegKwBimExportWorldDraw3D(&export3dB), 1);
    CUICommonCallBack::DoKwBimExportWorldDraw3D(nullptr, 0, nullptr, nullptr);
    CUICommonCallBack::UnRegKwBimExportWorldDraw3D();
    EXPECT_EQ(g_calls, (std::vector<CString>{L"A1", L"B"}));
}

}  // namespace
