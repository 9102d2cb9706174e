// The beam input dataset of the rebar data service: one row per span.
#pragma once

#include <dataset/dataset.h>

class CKWLiangInputDataSet : public NDataModelDataSet {
public:
    struct CFieldInfo {
        // The end supports' rebar of a span: left and right support bars,
        // and the left and right end spans with their anchorage lengths.
        static constexpr const wchar_t* sbzzzgj = L"sbzzzgj";
        static constexpr const wchar_t* sbyzzgj = L"sbyzzgj";
        static constexpr const wchar_t* zkj = L"zkj";
        static constexpr const wchar_t* zkjjmcd = L"zkjjmcd";
        static constexpr const wchar_t* ykj = L"ykj";
        static constexpr const wchar_t* ykjjmcd = L"ykjjmcd";
    };
};
