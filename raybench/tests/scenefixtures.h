#pragma once
// Small scenes for tests.

#include "scene.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <initializer_list>

namespace raybench::testing {

// An object through the given vertices, with its centre and MaxWidth as drawing makes them.
inline SceneObject MakeObject(const QList<QPoint>& vertices, float index = 1.5f, const QString& type = {})
{
    SceneObject o;
    o.RefractionIndex = index;
    int k = 0;
    for (const QPoint& p : vertices) {
        ++k;
        o.X[size_t(k)] = static_cast<int16_t>(p.x());
        o.Y[size_t(k)] = static_cast<int16_t>(p.y());
    }
    o.NumVertices = static_cast<int16_t>(k);
    ComputeCenterAndMaxWidth(o);
    o.ObjectType = type;
    return o;
}

inline SceneObject MakeObject(std::initializer_list<QPoint> vertices, float index = 1.5f, const QString& type = {})
{
    return MakeObject(QList<QPoint>(vertices), index, type);
}

}  // namespace raybench::testing
