-- Regions database: provinces, their cities, and the regional coefficient of each
-- city for each discipline.
--
-- The regions window shows QManategh as the detail of the current province, linked
-- by ID on both sides; so in QManategh, ID is the province's ID and CityId the city's.

CREATE TABLE Ostanha (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProvinceName VARCHAR(255)
);

-- Disciplines ("رشته"), coded as in the price lists.
CREATE TABLE Fahares (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  Code INTEGER
);

CREATE TABLE Shahrha (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  OstanId INTEGER NOT NULL REFERENCES Ostanha (ID),
  Name VARCHAR(255) NOT NULL
);

-- One regional coefficient per city and discipline code.
CREATE TABLE ZaribManategh (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  CityId INTEGER NOT NULL REFERENCES Shahrha (ID),
  Code INTEGER NOT NULL,
  Coef DOUBLE NOT NULL CHECK (Coef BETWEEN 1.0 AND 1.35),
  UNIQUE (CityId, Code)
);

CREATE VIEW QManategh AS
SELECT Ostanha.ID AS ID,
       Shahrha.ID AS CityId,
       Shahrha.Name AS City,
       Fahares.Code AS Code,
       Fahares.Name AS Name,
       ZaribManategh.Coef AS Coef
FROM Ostanha
INNER JOIN Shahrha ON Shahrha.OstanId = Ostanha.ID
INNER JOIN ZaribManategh ON ZaribManategh.CityId = Shahrha.ID
INNER JOIN Fahares ON Fahares.Code = ZaribManategh.Code
ORDER BY Ostanha.ID, Shahrha.ID, Fahares.Code;
