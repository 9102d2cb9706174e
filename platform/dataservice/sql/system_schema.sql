-- The system database (sysdata\KwSysData.kwdb): rebar system data that the
-- data service reads. The fixture builder creates it from this file and the
-- table sources under tools/fixtures/system.

-- Named check rules: a regular expression or a list of sample notations.
CREATE TABLE SysCheckReg (
    regname TEXT NOT NULL PRIMARY KEY,
    "regexp" TEXT NOT NULL
);

-- The component parameters that are elevations, per component type.
CREATE TABLE SysComParamsSet_Gdtz (
    comtype INTEGER NOT NULL,
    parmname TEXT NOT NULL,
    PRIMARY KEY (comtype, parmname)
);

-- The system shape library: one rebar shape per figure number, with its
-- library, its row height in the shape grid, its length formula and its
-- drawing (a drawing file; empty when the shape has none).
CREATE TABLE SysSteelDiagram (
    id INTEGER NOT NULL PRIMARY KEY,
    libid INTEGER NOT NULL,
    defaultheight INTEGER,
    formula TEXT NOT NULL,
    drawing BLOB
);

-- Vector diagrams by rebar standard mode: the names of shape numbers, the
-- post-pour-strip sections (component type 809) and annotated shapes.
CREATE TABLE SysCsfVectorDiagram (
    id INTEGER NOT NULL,
    comtype INTEGER NOT NULL,
    gangjinmode INTEGER NOT NULL,
    name TEXT,
    drawing BLOB,
    PRIMARY KEY (id, comtype, gangjinmode)
);

-- The levels of the shape library: the first level (parentid 0) by the
-- number of segments, the second by the number of hooks.
CREATE TABLE SysSteelDiagram_Lib (
    id INTEGER NOT NULL PRIMARY KEY,
    libName TEXT NOT NULL,
    parentid INTEGER NOT NULL,
    sortid INTEGER NOT NULL
);

-- The named parameters of each shape of the library, in their order.
CREATE TABLE SysSteelDiagram_Params (
    diagramid INTEGER NOT NULL,
    parmname TEXT NOT NULL,
    parmvalue TEXT,
    sortid INTEGER NOT NULL
);

-- Rebar illustrations by kind and index: the stirrup-zone drawing (kind 3,
-- index 1) and the wire-mesh forms of the later standard (kinds 55901 on,
-- index 1).
CREATE TABLE SysVectorGraph_Gj (
    kind INTEGER NOT NULL,
    idx INTEGER NOT NULL,
    drawing BLOB,
    PRIMARY KEY (kind, idx)
);

-- Vector graphics by id: the wire-mesh forms of the first standard (50651 on).
CREATE TABLE SysVectorGraph_Graphics (
    vectorid INTEGER NOT NULL PRIMARY KEY,
    drawing BLOB
);

-- The default post-pour-strip schemes of each section kind, one template row a kind.
CREATE TABLE SysHjdScheme (
    kind INTEGER NOT NULL,
    sortid INTEGER NOT NULL,
    FAName TEXT NOT NULL,
    FAContent TEXT NOT NULL,
    VectorID TEXT NOT NULL,
    VectorParm TEXT
);

-- The rebar rows of a post-pour strip; isqtgj 1 marks the rows of other rebar.
CREATE TABLE SysHjdface_Info (
    sortid INTEGER NOT NULL,
    bh TEXT,
    gjmc TEXT,
    gjvalue TEXT,
    slvalue TEXT,
    lenvalue TEXT,
    checkvalue TEXT,
    slconst TEXT,
    lenconst TEXT,
    slhitinfo TEXT,
    lenhitinfo TEXT,
    isqtgj INTEGER NOT NULL
);
