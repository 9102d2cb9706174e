-- A project database: one file per project. The fixture builder creates the
-- sample projects from this file and the table sources under tools/fixtures.

-- The project's named parameters: rule file names, library names, the rebar
-- standard mode ("GangJinMode"), the unit-weight coefficient ("bzxs") and
-- the like.
CREATE TABLE ProjectInfo (
    parmname TEXT NOT NULL PRIMARY KEY,
    parmvalue TEXT
);

-- The project's customised rebar shapes: a text id ("Z" and a number), a
-- numeric log id from 10000000 up, the row height in the shape grid, the
-- length formula, the formula's parameters (one text holding a dataset) and
-- the drawing. The exchange file of customised shapes holds this one table.
CREATE TABLE CustomizeSteelDiagram (
    log_id INTEGER NOT NULL PRIMARY KEY,
    id TEXT NOT NULL UNIQUE,
    height INTEGER,
    formula TEXT,
    formulaparams TEXT,
    steeldata BLOB
);

-- Rebar unit weights: per rebar type (gjlx 1 ordinary, 5 cold-rolled ribbed,
-- 6 cold-rolled twisted) and diameter (tenths of a millimetre) the weight per
-- metre (sg, kg/m, as text); xh is the row number the unit-weight dialog shows.
CREATE TABLE SpecificGravity (
    id INTEGER NOT NULL PRIMARY KEY,
    gjlx INTEGER NOT NULL,
    diameter INTEGER NOT NULL,
    sg TEXT,
    xh TEXT
);

-- The joint types a rebar joint can take, in the order they are offered.
CREATE TABLE JointType (
    sortid INTEGER NOT NULL PRIMARY KEY,
    name TEXT NOT NULL,
    code TEXT NOT NULL
);

-- Floor joint types: one row per diameter range (zjfw, "low-high" in mm), a
-- joint-type code per component kind.
CREATE TABLE FloorDJXS (
    id INTEGER NOT NULL,
    zjfw TEXT,
    jc TEXT,
    qsx TEXT,
    qsp TEXT,
    zhu TEXT,
    kjl TEXT,
    cl TEXT,
    ban TEXT,
    qt TEXT,
    sp_value TEXT,
    sz_value TEXT
);

-- The project's floors, in the order of sortid.
CREATE TABLE Floor (
    id INTEGER PRIMARY KEY,
    lcmc TEXT,
    sortid INTEGER
);

-- The quantity components and the rebar components of each floor and type.
CREATE TABLE Components (
    id INTEGER PRIMARY KEY,
    floorid INTEGER,
    comtype INTEGER,
    comname TEXT,
    showid INTEGER
);
CREATE INDEX Components_FloorComType ON Components (floorid, comtype);
CREATE TABLE Components_GJ (
    id INTEGER PRIMARY KEY,
    floorid INTEGER,
    comtype INTEGER,
    comname TEXT,
    showid INTEGER
);
CREATE INDEX Components_GJ_FloorComType ON Components_GJ (floorid, comtype);

-- The types whose quantity components count for a type; a type not listed
-- stands for itself.
CREATE TABLE ComTypeMap (
    comtype INTEGER,
    subtype INTEGER
);

-- Component folders (read in another project file).
CREATE TABLE ComFolder (
    comfolderid INTEGER,
    parentid INTEGER,
    foldername TEXT,
    allowownercom INTEGER
);

-- The project's own bill items and the norm items under them, per node of
-- the bill library.
CREATE TABLE QddeCustomize (
    qdde_id INTEGER PRIMARY KEY,
    qdde_code TEXT,
    qdde_parent TEXT,
    qdde_level TEXT,
    qdde_node TEXT,
    qdde_name TEXT,
    qdde_unit TEXT,
    qdde_attr TEXT,
    qdde_att_content TEXT,
    qdde_add TEXT,
    qdde_index TEXT
);

-- The component parameters' value lists and rule names, by component type,
-- parameter name and sub-type (CKwComParamsOpr).
CREATE TABLE ComParams (
    comtype INTEGER NOT NULL,
    parmname TEXT NOT NULL,
    subcomtype TEXT NOT NULL DEFAULT '0',
    listdata TEXT,
    checkreg TEXT,
    PRIMARY KEY (comtype, parmname, subcomtype)
);

-- The other-rebar favourites: whole sets of other-rebar rows saved under a
-- name for one component type (comtype, -1 for any other type), the rows as
-- the row set's XML.
CREATE TABLE Qtgj (
    id INTEGER NOT NULL PRIMARY KEY,
    comtype INTEGER,
    showname TEXT,
    qtgj TEXT
);
