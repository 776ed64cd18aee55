# Steel sections of the calculator. shapes.sql is the output of tools/make_shapes.sh.
sorvanek_add_database(Cal.mdb calculator/schema.sql calculator/sections.sql calculator/shapes.sql)
