-- Index database: the official price index of each chapter of each discipline, per
-- quarter of the Shamsi year.
--   Fahares       disciplines; Code is the discipline code of the price lists.
--   SectionIndex  one index value: discipline FaharesId (a Code), chapter SectionCode,
--                 Year (four digits), Semester (quarter 1 to 4). Peyvast is the number
--                 of the annex that publishes the discipline's indices; SalDoreId
--                 names the quarter as Year × 10 + Semester.
--   QFasl         the index of a discipline's chapter in a quarter, with the
--                 discipline's name; the adjustment joins its periods to it.

CREATE TABLE Fahares (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  Code INTEGER
);

CREATE TABLE SectionIndex (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Peyvast INTEGER,
  SectionCode INTEGER,
  Year INTEGER,
  Semester INTEGER,
  Value DOUBLE,
  FaharesId INTEGER,
  SalDoreId INTEGER
);

-- One value per discipline, chapter and quarter; the base-index lookup goes by this key.
CREATE UNIQUE INDEX SectionIndex_Key ON SectionIndex (FaharesId, Year, Semester, SectionCode);

CREATE VIEW QFasl AS
SELECT SectionIndex.Year AS year,
       SectionIndex.Semester AS semester,
       Fahares.Code AS Code,
       SectionIndex.SectionCode AS SectionCode,
       SectionIndex.Value AS value,
       Fahares.Name AS name
FROM SectionIndex
INNER JOIN Fahares ON Fahares.Code = SectionIndex.FaharesId;
