-- The project file: one per contract. DB/Proj.mdb (the template every new project is
-- copied from) and the demo project are built from this schema.

-- Sub-projects. Parent, done, IdSuratha and SoratvaziyatID are kept for files of
-- earlier versions; nothing reads or writes them.
CREATE TABLE Places (
  ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  PlaceName      VARCHAR(50),
  Parent         INTEGER,
  done           BOOLEAN,
  IdSuratha      INTEGER,
  SoratvaziyatID INTEGER
);

-- Measurement rows: one item at one place within one statement, measured in three
-- parallel sets: P contractor, N supervising engineer, K employer. A Row of 0 is
-- numbered with the row's ID when the project is next opened.
CREATE TABLE RizMetre (
  ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  Item           INTEGER,
  "Row"          INTEGER DEFAULT 0,
  PlaceId        INTEGER,
  SoratvaziyatID INTEGER,
  Notify         VARCHAR(255),
  Note           VARCHAR(255),
  IsAutoGen      BOOLEAN DEFAULT 0,
  IsPayeKar      BOOLEAN DEFAULT 0,
  Zarib          DOUBLE,
  noP            DOUBLE DEFAULT 0,
  lengthP        DOUBLE DEFAULT 0,
  widthP         DOUBLE DEFAULT 0,
  heightP        DOUBLE DEFAULT 0,
  WeightP        DOUBLE DEFAULT 0,
  QuantityP      DOUBLE DEFAULT 0,
  noN            DOUBLE DEFAULT 0,
  lengthN        DOUBLE DEFAULT 0,
  widthN         DOUBLE DEFAULT 0,
  heightN        DOUBLE DEFAULT 0,
  WeightN        DOUBLE DEFAULT 0,
  QuantityN      DOUBLE DEFAULT 0,
  noK            DOUBLE DEFAULT 0,
  lengthK        DOUBLE DEFAULT 0,
  widthK         DOUBLE DEFAULT 0,
  heightK        DOUBLE DEFAULT 0,
  WeightK        DOUBLE DEFAULT 0,
  QuantityK      DOUBLE DEFAULT 0,
  ZaribP         DOUBLE,
  ZaribN         DOUBLE,
  ZaribK         DOUBLE,
  IsStar         BOOLEAN DEFAULT 0
);
CREATE INDEX RizMetre_StatementPlace ON RizMetre (SoratvaziyatID, PlaceId);
CREATE INDEX RizMetre_Item ON RizMetre (Item);
CREATE INDEX RizMetre_Row ON RizMetre ("Row");

-- Progress statements; dates are Shamsi yymmdd integers.
CREATE TABLE Soratvaziyat (
  ID             INTEGER PRIMARY KEY AUTOINCREMENT,
  SoratvaziyatNo INTEGER,
  StartDate      INTEGER,
  EndDate        INTEGER,
  type           VARCHAR(255)
);

-- Project parameters, among them the price-list year SaleFehrestBaha.
CREATE TABLE Params (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  Name    VARCHAR(255),
  Caption VARCHAR(255),
  Value   VARCHAR(255)
);
CREATE INDEX Params_Name ON Params (Name);

-- The price lists (disciplines) chosen for the project and their coefficients: five
-- for base items and five (suffix S) for star items.
CREATE TABLE ProjFahares (
  ID                 INTEGER PRIMARY KEY AUTOINCREMENT,
  Code               INTEGER,
  Name               VARCHAR(255),
  FaharesId          INTEGER,
  ZaribPeyman        DOUBLE DEFAULT 1,
  ZaribBalaSari      DOUBLE DEFAULT 1,
  ZaribMantaghe      DOUBLE DEFAULT 1,
  ZaribTajhizKargah  DOUBLE DEFAULT 1,
  ZaribSayer         DOUBLE DEFAULT 1,
  ZaribPeymanS       DOUBLE DEFAULT 1,
  ZaribBalaSariS     DOUBLE DEFAULT 1,
  ZaribMantagheS     DOUBLE DEFAULT 1,
  ZaribTajhizKargahS DOUBLE DEFAULT 1,
  ZaribSayerS        DOUBLE DEFAULT 1,
  Percent            DOUBLE,
  MablaghBaravord    DECIMAL(20,2),
  MablaghPK          DECIMAL(20,2),
  ZaribTadilAnalyse  DOUBLE
);

-- Default coefficient per chapter of each chosen discipline (ProjFaharesId holds the
-- discipline Code).
CREATE TABLE ProjChapterCoefDefault (
  ID            INTEGER PRIMARY KEY AUTOINCREMENT,
  ProjFaharesId INTEGER,
  ChapterNo     INTEGER,
  ChapterName   VARCHAR(255),
  Coef          DOUBLE
);
CREATE INDEX ProjChapterCoefDefault_Chapter ON ProjChapterCoefDefault (ProjFaharesId, ChapterNo);

-- New items of the project, outside the official list.
CREATE TABLE StarPriceList (
  ID              INTEGER PRIMARY KEY AUTOINCREMENT,
  MasterItem      INTEGER,
  phi             CURRENCY,
  ChapterNo       INTEGER,
  FaharesId       INTEGER,
  IsStarNewItem   BOOLEAN,
  IsStarPriceItem BOOLEAN,
  "Desc"          VARCHAR(255),
  Summery         TEXT,
  UnitName        VARCHAR(255)
);

-- Agreed prices of the list's star-price items.
CREATE TABLE StarPriceList_Phi (
  ID              INTEGER PRIMARY KEY AUTOINCREMENT,
  MasterItem      INTEGER,
  phi             CURRENCY,
  ChapterNo       INTEGER,
  FaharesId       INTEGER,
  IsStarNewItem   BOOLEAN,
  IsStarPriceItem BOOLEAN,
  "Desc"          VARCHAR(255),
  Summery         TEXT,
  UnitName        VARCHAR(255)
);

-- Items chosen for unit-price analysis.
CREATE TABLE ProjAnayse (
  ID         INTEGER PRIMARY KEY AUTOINCREMENT,
  MasterItem INTEGER,
  Qty        DOUBLE,
  IsIn65     BOOLEAN,
  IsStar     BOOLEAN,
  phiP       CURRENCY,
  Mablagh    CURRENCY
);
CREATE INDEX ProjAnayse_MasterItem ON ProjAnayse (MasterItem);

-- Resources of each analysed item (ResCode is a ProjRes.PRCode).
CREATE TABLE ProjAnalyseDet (
  ID         INTEGER PRIMARY KEY AUTOINCREMENT,
  MasterItem INTEGER,
  ResCode    INTEGER,
  QtyP       DOUBLE,
  CoefP      DOUBLE
);
CREATE INDEX ProjAnalyseDet_MasterItem ON ProjAnalyseDet (MasterItem);

-- The project's resources with their project prices.
CREATE TABLE ProjRes (
  ID       INTEGER PRIMARY KEY AUTOINCREMENT,
  PRCode   INTEGER,
  Category INTEGER,
  ResDesc  VARCHAR(255),
  phiP     INTEGER,
  UnitName VARCHAR(255)
);
CREATE INDEX ProjRes_PRCode ON ProjRes (PRCode);

-- Chapter analysis per discipline.
CREATE TABLE AnalChapters (
  ID              INTEGER PRIMARY KEY AUTOINCREMENT,
  FaharesId       INTEGER,
  ChapterNo       INTEGER,
  ChapterName     VARCHAR(50),
  "Rows"          INTEGER,
  AnalRows        INTEGER,
  Percent         DOUBLE,
  BaravordPercent DOUBLE,
  Paye            DECIMAL(20,2),
  GPaye           DECIMAL(20,2),
  Baravord65      DECIMAL(20,2),
  Pishnahad65     DECIMAL(20,2),
  MablaghPK       DECIMAL(20,2)
);

-- Materials whose transport is paid, and the sources each is carried from.
CREATE TABLE HamlMats (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  MatCode INTEGER,
  CatId   INTEGER,
  Name    VARCHAR(255),
  Val     DOUBLE
);

CREATE TABLE HamlMatsDet (
  ID         INTEGER PRIMARY KEY AUTOINCREMENT,
  HamlMatId  INTEGER,
  SourceName VARCHAR(255),
  RoadTyp    VARCHAR(255),
  Dist       DOUBLE,
  Val        DOUBLE
);
CREATE INDEX HamlMatsDet_HamlMatId ON HamlMatsDet (HamlMatId);
