# The price-index database of the adjustment, and the template of a new adjustment project.
sorvanek_add_database(tadil.mdb adjustment/tadil_schema.sql adjustment/tadil_indices.sql)
sorvanek_add_database(TadilProj.mdb adjustment/tadilproj.sql)
