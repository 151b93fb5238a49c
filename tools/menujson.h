/*
 * Declares the conversions to JSON for a menu definition, an inspection and a button move.
 */
#pragma once

#include "core/entryanimation.h"
#include "tools/menuinspection.h"

#include <QJsonObject>

namespace lumora {

QJsonObject MenuFileJson(const MenuDefinition &file);
QJsonObject PlayerJson(const Inspection &inspection);
QJsonObject MoveJson(const ButtonMove &move);

} // namespace lumora
