# The demo project: the project schema with a filled-in year-95 contract.
sorvanek_add_database(Demo.mdb project/schema.sql project/params.sql demo/demo.sql demo/analysis.sql)
