# The template project file: every new project is a copy of it.
sorvanek_add_database(Proj.mdb project/schema.sql project/params.sql)
