// A connection to one SQLite database file, through which datasets are read
// from and created in the file.
#pragma once

#include "dataservice/export.h"

#include <dataset/sql_dataset.h>

#include <memory>

class KWDATASERVICE_API CConnect_sqlite {
public:
    CConnect_sqlite();
    virtual ~CConnect_sqlite();
    CConnect_sqlite(const CConnect_sqlite&) = delete;
    CConnect_sqlite& operator=(const CConnect_sqlite&) = delete;

    // Opens the file (by default creating it when missing; a read-only
    // connection creates and changes nothing). A connection already open stays
    // open when the new one fails.
    BOOL ConnectBase(const CString& path, CSQLiteDatabase::OpenMode mode = CSQLiteDatabase::Create);
    void DisconnectBase();
    BOOL IsConnected() const { return m_db != nullptr; }
    // The open file, or "".
    CString GetFilePath() const;
    const std::shared_ptr<CSQLiteDatabase>& GetDataBase() const { return m_db; }

    // Creates the dataset's table (from its table name and fields) when the
    // file has none of that name.
    BOOL DoCreateSQLTable(CSQLDataSet* dataset);
    // Reads every row of the dataset's table into it (CSQLDataSet::Query).
    BOOL GetDataSet(CSQLDataSet* dataset);

    // Why the last call failed.
    const CString& GetLastError() const { return m_error; }

private:
    BOOL fail(const CString& error);
    std::shared_ptr<CSQLiteDatabase> m_db;
    CString m_error;
};
