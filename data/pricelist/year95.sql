-- The price-list year this file is built for; content.sql reads it and drops it.
CREATE TABLE BuildYear (Year INTEGER);
INSERT INTO BuildYear VALUES (95);
