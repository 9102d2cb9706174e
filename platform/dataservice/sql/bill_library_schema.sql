-- A bill library file ("\清单库\" + name + ".kwdb", database 4).

-- The library's nodes: each names its bill item.
CREATE TABLE QDRuleIndex_m (
    nodecode TEXT NOT NULL PRIMARY KEY,
    qdnumber TEXT,
    name TEXT,
    unit TEXT
);

-- The calculation-rule variables of each node.
CREATE TABLE QDRuleVariable (
    nodecode TEXT,
    name TEXT,
    value TEXT,
    sortid INTEGER
);

-- The standard features of each bill item, in the features layout.
CREATE TABLE QDAtt (
    ID INTEGER,
    parmdisplayname TEXT,
    parmvalue TEXT,
    listdata TEXT,
    QDNumber TEXT,
    output1 INTEGER,
    sortid INTEGER
);
