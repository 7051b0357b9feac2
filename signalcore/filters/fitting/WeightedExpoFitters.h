#pragma once

#include "signalcore/filters/fitting/ExpoFitter.h"

// Exponential fitters that set the weights of their points themselves before
// each fit, whatever weights were passed to add_point.

// The i-th point added (from 0) weighs i + 1.
class LinearWeightsExpoFitter : public ExpoFitter {
protected:
    void prepare_weights() override;
};

// A ramp in time: 0 before t0, 1 after t1, linear in between. With t0 equal
// to t1 the ramp is a step and a point at that time weighs 1.
class CappedLinearWeightsExpoFitter : public ExpoFitter {
public:
    CappedLinearWeightsExpoFitter(double t0, double t1) : m_t0(t0), m_t1(t1) {}

protected:
    void prepare_weights() override;

private:
    double m_t0;
    double m_t1;
};

// 1 - exp(-(t - t_min) / tau_w), t_min being the earliest time: the earliest
// points weigh 0 and late points about 1.
class LateExpWeightsExpoFitter : public ExpoFitter {
public:
    explicit LateExpWeightsExpoFitter(double tau_w) : m_tau_w(tau_w) {}

protected:
    void prepare_weights() override;

private:
    double m_tau_w;
};

// The fit of the polarisation voltage of one polarity phase of injection
// time T (seconds): the ramp from 0.3 T to 0.65 T.
class PPVpExpoFitter : public CappedLinearWeightsExpoFitter {
public:
    explicit PPVpExpoFitter(double T) : CappedLinearWeightsExpoFitter(0.3 * T, 0.65 * T) {}
};
