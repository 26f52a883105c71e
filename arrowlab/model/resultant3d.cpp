/*
 * Adds up the list in one pass and stores the sum in its Resultant.
 */
#include "resultant3d.h"

namespace arrowlab {

void UpdateResultant3D(VectorList& list)
{
    float sumX = 0.0f;
    float sumY = 0.0f;
    float sumZ = 0.0f;
    double exact[3] = {};
    VectorRecord* resultant = nullptr;
    for (VectorRecord& v : list) {
        if (v.Class == ClassResultant) {
            // Skipping Resultants keeps the previous sum out of the new one. With several, the
            // last is remembered and the earlier ones stay unchanged.
            resultant = &v;
            continue;
        }
        sumX += v.X;
        sumY += v.Y;
        sumZ += v.Z;
        exact[0] += v.X;
        exact[1] += v.Y;
        exact[2] += v.Z;
    }
    sumX = HeldSingle(sumX, exact[0]);
    sumY = HeldSingle(sumY, exact[1]);
    sumZ = HeldSingle(sumZ, exact[2]);
    if (!resultant) {
        list.push_back(VectorRecord{});
        // Taken after the append, so it points at the stored element.
        resultant = &list.back();
        resultant->Class = ClassResultant;
    }
    resultant->X = sumX;
    resultant->Y = sumY;
    resultant->Z = sumZ;
    UpdateFromComponents(*resultant);
}

}  // namespace arrowlab
