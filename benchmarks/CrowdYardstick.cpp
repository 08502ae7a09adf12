#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <array>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

// What a crowd of zombies costs elsewhere: a general navigation library steers agents of a walker's size on a flat
// plane to one goal, with avoidance and separation, at the fight's frame rate.
namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;
constexpr int Frames = 300;

// A walker.
constexpr float AgentRadius = 0.45f;
constexpr float AgentHeight = 1.8f;
constexpr float AgentSpeed = 1.2f;
constexpr float AgentAcceleration = 8.0f;

// The plane is one square polygon, far larger than the ground that the crowd covers in its frames.
constexpr float PlaneSide = 200.0f;
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.2f;
constexpr std::array<float, 3> Goal{PlaneSide / 2, 0, PlaneSide - 10};

// The crowd starts in rows across the plane, as a horde walks a lane.
constexpr int AgentsInRow = 20;
constexpr float Spacing = 1.5f;

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

std::unique_ptr<dtNavMesh, NavMeshDeleter> MakePlane() {
    constexpr auto side = static_cast<unsigned short>(PlaneSide / CellSize);
    constexpr unsigned short none = 0xffff;
    const std::array<unsigned short, 12> vertices{0, 0, 0, 0, 0, side, side, 0, side, side, 0, 0};
    // The corners, then for each edge its neighbour: none, as each is a border.
    const std::array<unsigned short, 8> polygon{0, 1, 2, 3, none, none, none, none};
    const unsigned short flags = 1;
    const unsigned char area = 0;

    dtNavMeshCreateParams params{};
    params.verts = vertices.data();
    params.vertCount = 4;
    params.polys = polygon.data();
    params.polyFlags = &flags;
    params.polyAreas = &area;
    params.polyCount = 1;
    params.nvp = 4;
    params.bmax[0] = PlaneSide;
    params.bmax[1] = 2.0f;
    params.bmax[2] = PlaneSide;
    params.walkableHeight = AgentHeight;
    params.walkableRadius = AgentRadius;
    params.walkableClimb = 0.4f;
    params.cs = CellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        throw std::runtime_error("the plane's navigation data could not be made");
    }
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw std::runtime_error("the plane's navigation mesh could not be made");
    }
    return mesh;
}

void CrowdYardstick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto mesh = MakePlane();
    const std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd->init(count, AgentRadius, mesh.get())) {
        state.SkipWithError("the crowd could not be made");
        return;
    }

    dtCrowdAgentParams agent{};
    agent.radius = AgentRadius;
    agent.height = AgentHeight;
    agent.maxAcceleration = AgentAcceleration;
    agent.maxSpeed = AgentSpeed;
    agent.collisionQueryRange = AgentRadius * 12;
    agent.pathOptimizationRange = AgentRadius * 30;
    agent.separationWeight = 2.0f;
    agent.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

    const dtQueryFilter& filter = *crowd->getFilter(0);
    dtPolyRef goalPolygon = 0;
    std::array<float, 3> goal{};
    crowd->getNavMeshQuery()->findNearestPoly(Goal.data(), crowd->getQueryExtents(), &filter, &goalPolygon,
                                              goal.data());
    for (int index = 0; index < count; ++index) {
        const float x = Goal[0] + Spacing * (static_cast<float>(index % AgentsInRow) - AgentsInRow / 2.0f);
        const std::array<float, 3> start{x, 0, 10 + Spacing * static_cast<float>(index / AgentsInRow)};
        const int id = crowd->addAgent(start.data(), &agent);
        if (id < 0 || !crowd->requestMoveTarget(id, goalPolygon, goal.data())) {
            state.SkipWithError("an agent could not be placed");
            return;
        }
    }
    // The first frames plan the paths.
    for (int frame = 0; frame < 10; ++frame) {
        crowd->update(FrameSeconds, nullptr);
    }
    for (auto _ : state) {
        crowd->update(FrameSeconds, nullptr);
    }
    state.counters["perAgent"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CrowdYardstick)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(Frames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
