-- Template of an adjustment project file: copied for every new adjustment project.
--   Surats   the statements to adjust; dates are 8-digit Shamsi dates (yyyymmdd).
--   Reshte   the disciplines of a statement (No = discipline code).
--   Fasl     the chapters of a discipline with the amounts up to the previous statement
--            (MablaghGhabli) and up to this one (MablaghFeli), whole rials.
--   DoreHa   the quarters a statement spans, with its days in each (RozDore) and in all.
--   Params   adjustment parameters; the last row holds the basis: P, N or K.

CREATE TABLE Surats (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  StartDate INTEGER,
  EndDate INTEGER,
  ShakhesMabna DOUBLE,
  MablaghTadil INTEGER,
  SoratvaziyatID INTEGER
);

CREATE TABLE Reshte (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  No INTEGER,
  Mablagh INTEGER,
  SuratDetId INTEGER,
  MablaghTadil INTEGER
);

CREATE TABLE Fasl (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ReshteId INTEGER,
  No INTEGER,
  MablaghGhabli INTEGER,
  MablaghFeli INTEGER,
  ShakheseMabna DOUBLE,
  ReshteNo INTEGER,
  SuratDetId INTEGER
);

CREATE TABLE DoreHa (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SuratsId INTEGER,
  Sal INTEGER,
  Dore INTEGER,
  RozDore INTEGER,
  RozKol INTEGER
);

CREATE TABLE Params (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  Caption VARCHAR(255),
  Value VARCHAR(255)
);

CREATE INDEX Reshte_SuratDetId ON Reshte (SuratDetId);
CREATE INDEX Fasl_ReshteId ON Fasl (ReshteId);
CREATE INDEX Fasl_SuratDetId ON Fasl (SuratDetId);
CREATE INDEX DoreHa_SuratsId ON DoreHa (SuratsId);

-- One row per chapter and period of its statement: the chapter's amounts and base
-- index, the period's days, the statement's base index; ID is the statement's ID.
CREATE VIEW QTadilProj AS
SELECT Fasl.No AS "Fasl.No",
       Reshte.No AS "Reshte.No",
       DoreHa.Sal AS Sal,
       DoreHa.Dore AS Dore,
       Fasl.MablaghGhabli AS MablaghGhabli,
       Fasl.MablaghFeli AS MablaghFeli,
       DoreHa.RozDore AS RozDore,
       DoreHa.RozKol AS RozKol,
       Surats.ShakhesMabna AS ShakhesMabna,
       Fasl.ShakheseMabna AS ShakheseMabna,
       Surats.ID AS ID
FROM Surats
INNER JOIN Reshte ON Reshte.SuratDetId = Surats.ID
INNER JOIN Fasl ON Fasl.ReshteId = Reshte.ID
INNER JOIN DoreHa ON DoreHa.SuratsId = Surats.ID;

-- The parameters of a new adjustment project, to be filled in its settings. The basis
-- stays the last row.
INSERT INTO Params (Name, Caption, Value) VALUES
  ('Gharardad', 'عنوان پيمان', ''),
  ('Karfarma', 'کارفرما', ''),
  ('Moshaver', 'مشاور', ''),
  ('Peymankar', 'پيمانکار', ''),
  ('TarikhShoruBeKar', 'تاريخ شروع به کار', ''),
  ('ModateMondarajPeyman', 'مدت مندرج در پيمان', ''),
  ('ModateKolPeyman', 'مدت کل پيمان', ''),
  ('SalMabna', 'سال مبنا', ''),
  ('DoreyeMabna', 'سه ماهه مبنا', ''),
  ('TadilBarHasb', 'تعديل بر حسب', 'P');
