-- A project database: one file per project. The fixture builder creates the
-- sample projects from this file and the table sources under tools/fixtures.

-- The project's named parameters: rule file names, library names, the rebar
-- standard mode ("GangJinMode"), the unit-weight coefficient ("bzxs") and
-- the like.
CREATE TABLE ProjectInfo (
    parmname TEXT NOT NULL PRIMARY KEY,
    parmvalue TEXT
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
