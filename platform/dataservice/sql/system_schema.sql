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
