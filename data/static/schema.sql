-- Static database: work-breakdown templates for the item finder.
--   Project   one template (a kind of work).
--   Job       its job tree, stored flat in Tartib order: IndentNum is the level
--             (1 at the top; a row one level deeper than the row before is its child),
--             NodeAddr the 0-based position of the job's node in the built tree.
--   JobItems  the price-list items (MasterItem) that belong to a job.
-- ProjectId and JobId are text columns holding the owner's ID.

CREATE TABLE Project (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name VARCHAR(255)
);

CREATE TABLE Job (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProjectId VARCHAR(255),
  Name VARCHAR(255),
  StartDate DATETIME,
  Duration DOUBLE,
  ResourceId INTEGER,
  Percent INTEGER,
  IndentNum BYTE,
  Tartib DOUBLE,
  NodeAddr INTEGER,
  Note TEXT
);

CREATE TABLE JobItems (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  JobId VARCHAR(255),
  MasterItem INTEGER,
  Note VARCHAR(255)
);

CREATE INDEX Job_ProjectId ON Job (ProjectId);
CREATE INDEX JobItems_JobId ON JobItems (JobId);
