/*
 * Defines the shared holders of the three UFO tables.
 */
#include "API/Master/UfoTables.h"

namespace Zd::API {

UfoHolder APIData::ufoHolder;
UfoArticleHolder APIData::ufoArticleHolder;
UfoIntervalHolder APIData::ufoIntervalHolder;

}  // namespace Zd::API
