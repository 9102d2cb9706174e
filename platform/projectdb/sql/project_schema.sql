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
