-- Tables and views of a price-list database (one file per price-list year, DB/<yy>.mdb).
-- Every year's file has this schema; content.sql fills it.

-- Price lists (disciplines). Code is the discipline code every other table refers to;
-- ID is what a project's ProjFahares.FaharesId keeps.
CREATE TABLE Fahares (
  ID   INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255),
  Code INTEGER
);
CREATE UNIQUE INDEX Fahares_Code ON Fahares (Code);

-- Chapters of each discipline; FaharesId holds the discipline Code, not Fahares.ID.
CREATE TABLE Chapters (
  ID           INTEGER PRIMARY KEY AUTOINCREMENT,
  FaharesId    INTEGER,
  ChapterNo    INTEGER,
  ChapterName  VARCHAR(50),
  CCode        INTEGER,
  ZaribPayeKar DOUBLE
);
CREATE UNIQUE INDEX Chapters_FaharesChapter ON Chapters (FaharesId, ChapterNo);

-- Items of every discipline. MasterItem = discipline * 1000000 + chapter * 10000 + number.
-- The program adds and removes the open project's new star items here.
CREATE TABLE PriceList (
  ID              INTEGER PRIMARY KEY AUTOINCREMENT,
  MasterItem      INTEGER,
  FaharesId       INTEGER,
  ChapterNo       INTEGER,
  "Desc"          TEXT,
  Summery         TEXT,
  UnitName        VARCHAR(255),
  phi             CURRENCY,
  IsStarNewItem   BOOLEAN,
  IsStarPriceItem BOOLEAN,
  IsSolved        BOOLEAN
);
CREATE UNIQUE INDEX PriceList_MasterItem ON PriceList (MasterItem);
CREATE INDEX PriceList_FaharesChapter ON PriceList (FaharesId, ChapterNo);

-- Units of the resources (Res.Unit).
CREATE TABLE Units (
  ID       INTEGER PRIMARY KEY AUTOINCREMENT,
  UnitName VARCHAR(50)
);

-- Resource categories: 1 labour, 2 machinery and tools, 3 materials, 4 transport.
CREATE TABLE ResCategory (
  id   INTEGER PRIMARY KEY,
  name VARCHAR(255)
);

-- Resources of the unit-price analysis, with this year's unit prices in rials.
CREATE TABLE Res (
  ID       INTEGER PRIMARY KEY AUTOINCREMENT,
  Code     INTEGER,
  "Desc"   VARCHAR(255),
  Unit     INTEGER,
  phi      INTEGER,
  Category BYTE
);
CREATE UNIQUE INDEX Res_Code ON Res (Code);

-- The published analysis: the resources that make up one unit of an item.
-- Qty is the quantity of the resource per unit of the item, Coef its coefficient
-- (waste, for example), Percent the resource's share of the item's analysed price.
CREATE TABLE ItemRes (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  Item    INTEGER,
  ResCode INTEGER,
  Qty     DOUBLE,
  Coef    DOUBLE,
  Percent DOUBLE
);
CREATE INDEX ItemRes_Item ON ItemRes (Item);

-- Transport formulas: for a transport category, the transport item paid for each
-- distance band (DisMin, DisMax] in kilometres.
CREATE TABLE HamlFormul (
  ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  CatId          INTEGER,
  ITEM           INTEGER,
  UNITCOEF       DOUBLE,
  IsMainMaterial BOOLEAN,
  DisMin         DOUBLE,
  DisMax         DOUBLE
);
CREATE INDEX HamlFormul_CatId ON HamlFormul (CatId);

-- Materials whose transport is paid, with their transport category (HamlFormul.CatId).
CREATE TABLE HamlMaterials (
  MaterialCode INTEGER PRIMARY KEY,
  CatId        VARCHAR(255),
  Name         VARCHAR(255),
  Unit         VARCHAR(255)
);

-- The transported materials an item consumes: per unit of the item, C1 * C2 * C3 * C4
-- units of the material (C1 quantity of the resource, C2 tonnes per unit of it, C3 its
-- coefficient, C4 a spare factor); L1 names the resource. Numbers are kept as text.
CREATE TABLE ItemHaml (
  ID           INTEGER PRIMARY KEY AUTOINCREMENT,
  Item         INTEGER,
  MaterialCode INTEGER,
  C1           VARCHAR(255),
  C2           VARCHAR(255),
  C3           VARCHAR(255),
  C4           VARCHAR(255),
  L1           VARCHAR(255)
);
CREATE INDEX ItemHaml_Item ON ItemHaml (Item);

-- Related items: items usually measured together with masterItemMain. Status is the
-- user's tick in the related-items window.
CREATE TABLE RELS (
  ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
  year               INTEGER,
  detSort            VARCHAR(255),
  masterItemMain     INTEGER,
  masterItemDet      INTEGER,
  adr_pric_or_quan   INTEGER,
  adr_fmul_tbdl      VARCHAR(255),
  adr_fmul_tbdl_dscr VARCHAR(255),
  adr_param          VARCHAR(255),
  adr_param_dscr     VARCHAR(255),
  adr_mola           VARCHAR(255),
  Status             BOOLEAN
);
CREATE INDEX RELS_masterItemMain ON RELS (masterItemMain);

-- The items view. Every column is a plain column so that its declared type carries
-- through. An item whose chapter is missing from Chapters (a new star item in a list
-- of the user's own, for example) is still listed, with empty chapter columns.
CREATE VIEW QPL AS
SELECT PriceList.MasterItem      AS MasterItem,
       PriceList."Desc"          AS "Desc",
       PriceList.phi             AS phi,
       PriceList.UnitName        AS UnitName,
       Fahares.Code              AS Code,
       Fahares.Name              AS Name,
       Fahares.Name              AS "Fahares.Name",
       Fahares.ID                AS "Fahares.ID",
       Chapters.ID               AS "Chapters.ID",
       Chapters.ChapterNo        AS "Chapters.ChapterNo",
       Chapters.ChapterName      AS ChapterName,
       Chapters.ChapterName      AS "Chapters.ChapterName",
       PriceList.ChapterNo       AS "PriceList.ChapterNo",
       PriceList.FaharesId       AS "PriceList.FaharesId",
       PriceList.ID              AS "PriceList.ID",
       PriceList.IsStarNewItem   AS IsStarNewItem,
       PriceList.IsStarPriceItem AS IsStarPriceItem,
       PriceList.IsSolved        AS IsSolved
FROM PriceList
INNER JOIN Fahares ON Fahares.Code = PriceList.FaharesId
LEFT JOIN Chapters ON Chapters.FaharesId = PriceList.FaharesId
                  AND Chapters.ChapterNo = PriceList.ChapterNo;

-- The published analysis of each item: its resources with their prices, category name
-- (Name) and unit.
CREATE VIEW QResPL AS
SELECT ItemRes.Item          AS Item,
       ResCategory.name      AS Name,
       ItemRes.Coef          AS Coef,
       ItemRes.Percent       AS Percent,
       ItemRes.Qty           AS Qty,
       Res."Desc"            AS "Res.Desc",
       Res.phi               AS "Res.phi",
       PriceList."Desc"      AS "PriceList.Desc",
       PriceList.phi         AS "PriceList.phi",
       ItemRes.ResCode       AS ResCode,
       Res.Code              AS Code,
       Res.Category          AS Category,
       PriceList.IsSolved    AS IsSolved,
       Units.UnitName        AS UnitName
FROM ItemRes
INNER JOIN Res ON Res.Code = ItemRes.ResCode
INNER JOIN PriceList ON PriceList.MasterItem = ItemRes.Item
LEFT JOIN ResCategory ON ResCategory.id = Res.Category
LEFT JOIN Units ON Units.ID = Res.Unit;

-- All published resources.
CREATE VIEW QJustRes AS
SELECT Res.Code         AS Code,
       Res."Desc"       AS "Desc",
       Units.UnitName   AS UnitName,
       Res.phi          AS phi,
       Res.Category     AS Category,
       ResCategory.name AS Name
FROM Res
LEFT JOIN ResCategory ON ResCategory.id = Res.Category
LEFT JOIN Units ON Units.ID = Res.Unit;

-- The transported materials of each item.
CREATE VIEW QHaml AS
SELECT ItemHaml.Item           AS Item,
       ItemHaml.MaterialCode   AS MaterialCode,
       HamlMaterials.CatId     AS CatId,
       HamlMaterials.Name      AS Name,
       HamlMaterials.Unit      AS Unit,
       ItemHaml.C1             AS C1,
       ItemHaml.C2             AS C2,
       ItemHaml.C3             AS C3,
       ItemHaml.C4             AS C4,
       ItemHaml.L1             AS L1
FROM ItemHaml
INNER JOIN HamlMaterials ON HamlMaterials.MaterialCode = ItemHaml.MaterialCode;
