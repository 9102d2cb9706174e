// The layout of a bill item's features: one row per feature.
#pragma once

class CProject_QDDE_XMAttTable {
public:
    struct CFieldInfo {
        static constexpr const wchar_t* ID = L"ID";  // -1 for a feature not stored yet
        static constexpr const wchar_t* parmdisplayname = L"parmdisplayname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
        static constexpr const wchar_t* listdata = L"listdata";  // the feature's merge condition
        static constexpr const wchar_t* QDNumber = L"QDNumber";
        static constexpr const wchar_t* Output1 = L"output1";  // whether the feature is output: 1 or 0
    };
};
