-- A project database: one file per project. The fixture builder creates the
-- sample projects from this file and the table sources under tools/fixtures.

-- The project's named parameters: rule file names, library names, the rebar
-- standard mode ("GangJinMode"), the unit-weight coefficient ("bzxs") and
-- the like.
CREATE TABLE ProjectInfo (
    parmname TEXT NOT NULL PRIMARY KEY,
    parmvalue TEXT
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
