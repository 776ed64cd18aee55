# Regions and their regional coefficients, shown by the regions window.
sorvanek_add_database(Manategh.mdb regions/schema.sql regions/content.sql)
