-- A project database: one file per project. The fixture builder creates the
-- sample projects from this file and the table sources under tools/fixtures.

-- The project's named parameters: rule file names, library names, the rebar
-- standard mode ("GangJinMode"), the unit-weight coefficient ("bzxs") and
-- the like.
CREATE TABLE ProjectInfo (
    parmname TEXT NOT NULL PRIMARY KEY,
    parmvalue TEXT
);
