// The main window's module: the model of the rolling circle (its variables and curve functions)
// and, in time, the window itself.
#pragma once

namespace MainFormU {

// The model, in world units and radians; all start at 0.
extern double Radius;      // R, the rolling circle's radius
extern double PointDist;   // d, from the circle's centre to the tracing point
extern double TotalAngle;  // the rolling angle at which a run stops: rotations × 2π
extern double Angle;       // the current rolling angle
extern double ArcLength;   // length of the path from 0 to TotalAngle, as last computed

// TracingPoint and RimPoint have the shape of a plotted curve (MyImageU::TCurveFunc).

// The tracing point after rolling by T: (R·T − d·sin T, R − d·cos T).
void TracingPoint(double T, double& X, double& Y);
// The rim point that touched the origin at T = 0: ((T − sin T)·R, (1 − cos T)·R).
void RimPoint(double T, double& X, double& Y);
// The speed of the tracing point, |d/dT TracingPoint|: sqrt(R·R − cos T·(2·R·d) + d·d).
double TrochoidSpeed(double T);

}  // namespace MainFormU
