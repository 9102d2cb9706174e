-- A norm (quota) library file ("\定额库\" + name + ".kwdb", database 3).

-- The norm items by number.
CREATE TABLE DERation (
    denumber TEXT NOT NULL PRIMARY KEY,
    subname TEXT,
    unit TEXT
);
