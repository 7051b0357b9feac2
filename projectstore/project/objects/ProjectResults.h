#pragma once

#include "projectstore/project/objects/ProjectBareResults.h"
#include "projectstore/storage/ResultDataGroup.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "signalcore/model/IPPartialResult.h"
#include "signalcore/model/IPResult.h"
#include "signalcore/model/InjectionResult.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One phase of one polarity of a stored result with its decay curve: an
// extension of the bare phase of the bare result that the owning
// ProjectInjectionResult shares. Only its owner copies it, so it never
// outlives the bare phase it extends.
class ProjectIPPartialResult : public virtual IPPartialResult {
public:
    ProjectIPPartialResult& operator=(const ProjectIPPartialResult&) = delete;
    ~ProjectIPPartialResult() override = default;

    double getIp() const override { return m_bare.getIp(); }
    double getIpError() const override { return m_bare.getIpError(); }
    double getColeColeM() const override { return m_bare.getColeColeM(); }
    double getColeColeTau() const override { return m_bare.getColeColeTau(); }
    double getColeColeC() const override { return m_bare.getColeColeC(); }
    double getColeColeMError() const override { return m_bare.getColeColeMError(); }
    double getColeColeTauError() const override { return m_bare.getColeColeTauError(); }
    double getColeColeCError() const override { return m_bare.getColeColeCError(); }
    const std::vector<double>& getMIp() const override { return m_bare.getMIp(); }
    const std::vector<double>& getMIpError() const override { return m_bare.getMIpError(); }
    const std::vector<double>& getCurve() const override { return m_curve; }
    const std::vector<double>& getCurveError() const override { return m_curve_error; }

    // The bare phase's setIp.
    void setIp(double ip, double ipError, std::vector<double> windowIp,
               std::vector<double> windowIpError);

private:
    friend class ProjectIPResult;

    // Extends the bare phase, without curve.
    explicit ProjectIPPartialResult(ProjectBareIPPartialResult& bare);
    ProjectIPPartialResult(const ProjectIPPartialResult&) = default;

    // The curve becomes this polarity's and phase's columns of the rows;
    // `recomputed` tells that the rows were computed instead of read, and
    // are then never written.
    void setCurves(const std::vector<Project_Curve_t>& rows, bool recomputed);
    void save(ResultDataGroup& group) const;

    ProjectBareIPPartialResult& m_bare;
    bool m_recomputed_curve = false;
    std::vector<double> m_curve;
    std::vector<double> m_curve_error;
};

// One polarity of a stored result with the curves of its phases, extending
// the bare polarity of the shared bare result. Only its owner copies it.
class ProjectIPResult : public virtual IPResult {
public:
    ProjectIPResult& operator=(const ProjectIPResult&) = delete;
    ~ProjectIPResult() override = default;

    double getPolarizationVoltage() const override { return m_bare.getPolarizationVoltage(); }
    double getInjectedCurrent() const override { return m_bare.getInjectedCurrent(); }
    double getPolarizationVoltageError() const override {
        return m_bare.getPolarizationVoltageError();
    }
    double getInjectedCurrentError() const override { return m_bare.getInjectedCurrentError(); }
    ProjectIPPartialResult& getAsc() override { return m_asc; }
    const ProjectIPPartialResult& getAsc() const override { return m_asc; }
    ProjectIPPartialResult& getDesc() override { return m_desc; }
    const ProjectIPPartialResult& getDesc() const override { return m_desc; }
    void setInjectionCurrent(double current) override { m_bare.setInjectionCurrent(current); }
    void reversePolarity() override { m_bare.reversePolarity(); }

private:
    friend class ProjectInjectionResult;

    explicit ProjectIPResult(ProjectBareIPResult& bare);
    ProjectIPResult(const ProjectIPResult&) = default;

    void setCurves(const std::vector<Project_Curve_t>& rows, bool recomputed);
    void save(ResultDataGroup& group) const;

    ProjectBareIPResult& m_bare;
    ProjectIPPartialResult m_asc;
    ProjectIPPartialResult m_desc;
};

// A stored result with its stacks and curves: the shared bare result (which
// the project's bare-result cache may hand out at the same time, so that a
// change through either is seen by both) extended by what the data group
// holds besides. Without stored curves, the curves are computed from the V
// stack and never written back.
class ProjectInjectionResult : public virtual InjectionResult {
public:
    // Reads the stacks and the curves from `group`, the result's data group,
    // or, when it is empty, from the data group opened under the bare
    // result's /results/vectorData; std::runtime_error "cannot extend bare
    // result to a full result from an expired file" when that is gone.
    ProjectInjectionResult(std::shared_ptr<ProjectBareInjectionResult> bare,
                           const std::shared_ptr<ResultDataGroup>& group);
    // Shares the bare result and copies the stacks and the curves.
    ProjectInjectionResult(const ProjectInjectionResult&) = default;
    ProjectInjectionResult& operator=(const ProjectInjectionResult&) = delete;
    ~ProjectInjectionResult() override = default;

    // As the bare result's: the quadrupole taken again from the channels.
    void retakeQuadrupole() { m_bare->retakeQuadrupole(); }

    std::uint64_t getNStack(StackPhase phase) const override { return m_bare->getNStack(phase); }
    std::uint64_t getNStack() const override { return m_bare->getNStack(); }
    std::map<StackPhase, std::uint64_t> getNStackPhase() const override {
        return m_bare->getNStackPhase();
    }
    const std::string& getOrigFile() const override { return m_bare->getOrigFile(); }
    const std::string& getSeqFile() const override { return m_bare->getSeqFile(); }
    bool getIgnore() const override { return m_bare->getIgnore(); }
    bool getIgnoreM() const override { return m_bare->getIgnoreM(); }
    void setIgnore(bool ignore) override { m_bare->setIgnore(ignore); }
    void setIgnoreM(bool ignore) override { m_bare->setIgnoreM(ignore); }
    ProjectIPResult& getNegResult() override { return m_negative; }
    const ProjectIPResult& getNegResult() const override { return m_negative; }
    ProjectIPResult& getPosResult() override { return m_positive; }
    const ProjectIPResult& getPosResult() const override { return m_positive; }
    double getSpontaneousPotential() const override { return m_bare->getSpontaneousPotential(); }
    double getSpontaneousPotentialError() const override {
        return m_bare->getSpontaneousPotentialError();
    }
    std::shared_ptr<BareIV_Channel> getVChan() const override { return m_bare->getVChan(); }
    std::shared_ptr<BareIV_Channel> getIChan() const override { return m_bare->getIChan(); }
    std::uint64_t getVDelay() const override { return m_bare->getVDelay(); }
    std::uint64_t getVEnd() const override { return m_bare->getVEnd(); }
    const std::vector<std::uint64_t>& getTM() const override { return m_bare->getTM(); }
    Quadrupole& getQuadrupole() override { return m_bare->getQuadrupole(); }
    const Quadrupole& getQuadrupole() const override {
        return std::as_const(*m_bare).getQuadrupole();
    }
    bool getLostPPS() const override { return m_bare->getLostPPS(); }
    int getPPSOffset() const override { return m_bare->getPPSOffset(); }
    bool isNoisy() const override { return m_bare->isNoisy(); }
    InjectionType getInjectionType() const override { return m_bare->getInjectionType(); }
    bool isRXOnly() const override { return m_bare->isRXOnly(); }
    const std::string& getFrontDetectorName() const override {
        return m_bare->getFrontDetectorName();
    }
    const FilterList& getDataFilters() const override { return m_bare->getDataFilters(); }
    const std::string& getPSExtractor() const override { return m_bare->getPSExtractor(); }
    const FilterList& getPostProcessingFilters() const override {
        return m_bare->getPostProcessingFilters();
    }
    std::uint64_t getOverloadedSamplesV() const override { return m_bare->getOverloadedSamplesV(); }
    std::uint64_t getOverloadedSamplesI() const override { return m_bare->getOverloadedSamplesI(); }
    StatisticFunctionType getStatFunction() const override { return m_bare->getStatFunction(); }
    std::uint64_t getPeriodV() const override { return m_bare->getPeriodV(); }
    double waterDepth() const override { return m_bare->waterDepth(); }
    double waterResistivity() const override { return m_bare->waterResistivity(); }
    std::uint32_t samrelNumber() const override { return m_bare->samrelNumber(); }
    std::uint32_t trigSyncChannel() const override { return m_bare->trigSyncChannel(); }
    std::uint16_t spacing10cm() const override { return m_bare->spacing10cm(); }
    std::uint16_t offsetSounderCm() const override { return m_bare->offsetSounderCm(); }
    std::uint16_t delayBeforeAcquisition() const override {
        return m_bare->delayBeforeAcquisition();
    }
    PolarizationComputeType getPolarizationComputeType() const override {
        return m_bare->getPolarizationComputeType();
    }
    ResultComputationType getComputationType() const override {
        return m_bare->getComputationType();
    }
    void setComputationType(ResultComputationType type) override {
        m_bare->setComputationType(type);
    }

    const StackList& getStackSamplesV() const override { return m_v_stack_samples; }
    const StackList& getStackSamplesI() const override { return m_i_stack_samples; }
    const std::vector<double>& getVStackData() const override { return m_v_stack_data; }
    const std::vector<double>& getIStackData() const override { return m_i_stack_data; }
    const std::vector<double>& getVStackError() const override { return m_v_stack_error; }
    const std::vector<double>& getIStackError() const override { return m_i_stack_error; }

    std::uint64_t getId() const { return m_bare->getId(); }
    std::shared_ptr<ProjectBareIV_Channel> getProjectVChan() const {
        return m_bare->getProjectVChan();
    }
    std::shared_ptr<ProjectBareIV_Channel> getProjectIChan() const {
        return m_bare->getProjectIChan();
    }
    const std::shared_ptr<ProjectBareInjectionResult>& getBare() const { return m_bare; }
    void setPolarizationComputeType(PolarizationComputeType type) {
        m_bare->setPolarizationComputeType(type);
    }

    // The bare result's save, then the curves read from the file and every
    // stack column or the stack stamps that differ from the stored ones.
    // Throws as the bare result's save does.
    void save();

protected:
    void updateUseIPos(bool useIPosition) override { m_bare->updateUseIPos(useIPosition); }

private:
    // The result's data group: `group`, or the one opened under the bare
    // result's /results/vectorData.
    static std::shared_ptr<ResultDataGroup>
    dataGroupOf(const ProjectBareInjectionResult& bare,
                const std::shared_ptr<ResultDataGroup>& group);
    void readStacks(const ResultDataGroup& group);
    void readCurves(const ResultDataGroup& group);
    // The curves computed from the V stack.
    std::vector<Project_Curve_t> curvesFromVStack() const;
    void saveStacks(ResultDataGroup& group) const;

    std::shared_ptr<ProjectBareInjectionResult> m_bare;
    ProjectIPResult m_positive;
    ProjectIPResult m_negative;
    StackList m_v_stack_samples;
    StackList m_i_stack_samples;
    std::vector<double> m_v_stack_data;
    std::vector<double> m_v_stack_error;
    std::vector<double> m_i_stack_data;
    std::vector<double> m_i_stack_error;
};
