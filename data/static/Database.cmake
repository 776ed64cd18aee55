# Work-breakdown templates of the item finder: job trees and the items of each job.
sorvanek_add_database(Static.mdb static/schema.sql static/jobs.sql)
