# The price-list databases, one per year: the same schema and content, each year's prices.
sorvanek_add_database(94.mdb pricelist/schema.sql pricelist/year94.sql pricelist/content.sql)
sorvanek_add_database(95.mdb pricelist/schema.sql pricelist/year95.sql pricelist/content.sql)
sorvanek_add_database(96.mdb pricelist/schema.sql pricelist/year96.sql pricelist/content.sql)
