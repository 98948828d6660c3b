-- The existence reads of: A small catalogue in which each statement form appears once.

SELECT m.name AS TABLE_NAME, p.name AS COLUMN_NAME, p.type AS DECLARED_TYPE, p."notnull" AS NOT_NULL, p.dflt_value AS DEFAULT_VALUE, p.pk AS PRIMARY_KEY FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\_%' ESCAPE '\' ORDER BY m.name, p.cid

SELECT name AS INDEX_NAME, tbl_name AS TABLE_NAME, sql AS INDEX_SQL FROM sqlite_master WHERE type = 'index'
