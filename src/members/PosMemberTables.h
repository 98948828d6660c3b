#pragma once

#include "data/TableDefinition.h"

// The store family of member tables. The schema maintenance creates and extends them; their
// definitions live here with the rest of the member data model.
TableDefinition posVipMembersTable();
TableDefinition posVipCategoryTable();
TableDefinition posVipMemCatsTable();
