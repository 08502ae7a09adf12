#pragma once

#include "debug/DbgDrawJobs.h"
#include "debug/DbgFont.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
} // namespace Engine

namespace Vantreel {

/// The hidden component behind `DbgDraw`. It draws the jobs after a camera of its own, which follows the main camera
/// and renders last. It dies with its scene.
class DbgDrawImpl final : public SceneBehaviour {
    REFLECTED(DbgDrawImpl, SceneBehaviour);

public:
    static DbgDrawImpl& Instance();
    static bool HasInstance();

    template <class Job>
    void Add(Job job, float duration) {
        auto& list = std::get<JobList<Job>>(_Jobs);
        if (IsPlentiful<Job> && duration <= LongestFrameDuration) {
            list.OfFrame[FrameParity()].push_back(std::move(job));
        } else {
            list.Timed.push_back({std::move(job), Time::GameTime() + duration});
        }
    }

private:
    /// The jobs of one kind.
    template <class Job>
    struct JobList {
        /// With the game time at which each expires.
        std::vector<std::pair<Job, float>> Timed;

        /// Jobs for one frame only, by its parity. They are dropped in bulk.
        std::array<std::vector<Job>, 2> OfFrame;
    };

    template <class... Jobs>
    using JobLists = std::tuple<JobList<Jobs>...>;

    template <class Job>
    static constexpr bool IsPlentiful =
        std::same_as<Job, DbgDrawJobs::LineJob> || std::same_as<Job, DbgDrawJobs::QuadJob>;

    static constexpr float LongestFrameDuration = 0.001f;

    static int FrameParity() { return Time::FrameCount() & 1; }

    void WhenCreated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;

    void Draw();
    void DrawSphere(const DbgDrawJobs::SphereJob& job) const;
    void DrawTexts();
    void DrawText(const DbgDrawJobs::TextJob& job) const;
    void ActivateMaterial(Color color) const;

    /// Drops the expired jobs of one kind and, while drawing is switched on, draws the others.
    template <class Job, class DrawJob = decltype(&Job::Draw)>
    void DrawAll(DrawJob draw = &Job::Draw);

    JobLists<DbgDrawJobs::LineJob, DbgDrawJobs::QuadJob, DbgDrawJobs::CubeJob, DbgDrawJobs::DiskJob,
             DbgDrawJobs::CylinderJob, DbgDrawJobs::SphereJob, DbgDrawJobs::TextJob>
        _Jobs;
    Ref<Material> _Material;
    Ref<Mesh> _SphereMesh;
    Ref<Camera> _DbgCamera;
    std::optional<DbgFont> _Font;
};

} // namespace Vantreel
