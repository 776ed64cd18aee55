-- Calculator database: steel section types and their sizes.
--   Stal     one row per section type; Shape is a small PNG of the section outline.
--   StalDet  the sizes of a type (StalId = Stal.ID):
--            UnitWeight      weight per metre, kg/m
--            UnitSathJanebi  surface to paint per metre, m²/m
--            SathMaghta      cross-section area, cm²

CREATE TABLE Stal (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  Abbr VARCHAR(255),
  Shape BLOB
);

CREATE TABLE StalDet (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  StalId INTEGER REFERENCES Stal (ID),
  Name VARCHAR(255),
  UnitWeight DOUBLE,
  UnitSathJanebi DOUBLE,
  SathMaghta DOUBLE
);

CREATE INDEX StalDet_StalId ON StalDet (StalId);
