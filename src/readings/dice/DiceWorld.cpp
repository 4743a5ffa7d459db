/*
 * Wraps a Bullet world that holds one dynamic cube, a floor plane and four wall planes. Forces and
 * torques gather on the cube until step() spends them, after which the pose, speed, contacts and
 * top face can be read back. Bullet keeps only raw pointers to the shapes and bodies, so this
 * class owns them all and must keep them alive for as long as the world refers to them.
 */
#include "readings/dice/DiceWorld.h"

#include <btBulletDynamicsCommon.h>

#include <array>

namespace lurova {
namespace {

constexpr float kGravity = 9.81f;

// A mass of 0 is what makes a Bullet body static. The body stores the bare shape pointer, so the
// shape must outlive it.
std::unique_ptr<btRigidBody> staticBody(btCollisionShape* shape, const btVector3& at)
{
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = 0.7f;
    info.m_restitution = 0.35f;
    return std::make_unique<btRigidBody>(info);
}

} // namespace

DiceWorld::DiceWorld()
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_configuration.get()))
{
    m_world->setGravity(btVector3(0, -kGravity, 0));

    m_floorShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    m_floor = staticBody(m_floorShape.get(), btVector3(0, 0, 0));
    m_world->addRigidBody(m_floor.get());
    // Low walls round the mat, so that a hard throw stays in sight.
    const std::array<std::pair<btVector3, btVector3>, 4> walls{{
        {btVector3(1, 0, 0), btVector3(-kMatHalfWidth, 0, 0)},
        {btVector3(-1, 0, 0), btVector3(kMatHalfWidth, 0, 0)},
        {btVector3(0, 0, 1), btVector3(0, 0, -kMatHalfDepth)},
        {btVector3(0, 0, -1), btVector3(0, 0, kMatHalfDepth)},
    }};
    // The normals point inwards because the solid side of a plane lies behind it. A
    // btStaticPlaneShape has no edge, so the die cannot pass over a wall at any height. A die
    // lying square to the walls can move its centre 1.7 - 0.5 = 1.2 m sideways.
    for (size_t i = 0; i < walls.size(); ++i) {
        m_wallShapes[i] = std::make_unique<btStaticPlaneShape>(walls[i].first, 0);
        m_walls[i] = staticBody(m_wallShapes[i].get(), walls[i].second);
        m_world->addRigidBody(m_walls[i].get());
    }

    m_dieShape = std::make_unique<btBoxShape>(btVector3(kHalfEdge, kHalfEdge, kHalfEdge));
    btVector3 inertia;
    // For a cube of edge 1 m this gives 1.6 / 12 * 2, about 0.27 on each axis. With the inertia
    // left at zero, Bullet would not let torques turn the die.
    m_dieShape->calculateLocalInertia(kMass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, m_dieShape.get(), inertia);
    info.m_friction = 0.6f;
    // Bullet by default multiplies the values of two touching bodies: bounce on the mat is 0.3 *
    // 0.35 = 0.105 and friction 0.6 * 0.7 = 0.42. Tuning either side changes the pair.
    info.m_restitution = 0.3f;
    info.m_linearDamping = 0.05f;
    info.m_angularDamping = 0.15f;
    info.m_startWorldTransform.setOrigin(btVector3(0, kHalfEdge, 0));
    m_die = std::make_unique<btRigidBody>(info);
    // A body at rest would otherwise fall asleep after a while, and applying a force does not wake
    // it, so a throw after a long wait would do nothing.
    m_die->setActivationState(DISABLE_DEACTIVATION);
    m_world->addRigidBody(m_die.get());
}

DiceWorld::~DiceWorld()
{
    // The members are destroyed in reverse order, bodies before the world, so the bodies have to
    // leave the world here or its destructor would reach freed memory.
    m_world->removeRigidBody(m_die.get());
    for (auto& wall : m_walls)
        m_world->removeRigidBody(wall.get());
    m_world->removeRigidBody(m_floor.get());
}

// The 0 for substeps makes Bullet take the given length as it is. A positive count would have it
// cut time into its own fixed steps, 1/60 s by default, and carry the remainder over.
void DiceWorld::step(float seconds)
{
    // One step of exactly that length; the forces are cleared after it.
    m_world->stepSimulation(seconds, 0);
}

void DiceWorld::placeAtRest()
{
    btTransform transform = m_die->getWorldTransform();
    transform.setOrigin(btVector3(0, kHalfEdge, 0));
    // Upright on the face it showed, but turned freely about the vertical.
    m_die->setWorldTransform(transform);
    m_die->setLinearVelocity(btVector3(0, 0, 0));
    m_die->setAngularVelocity(btVector3(0, 0, 0));
    // Drops pushes still waiting for a step, so a torque meant for the resting die has to be added
    // after this call.
    m_die->clearForces();
}

void DiceWorld::stopTurning()
{
    m_die->setAngularVelocity(btVector3(0, 0, 0));
}

void DiceWorld::addForce(const QVector3D& force)
{
    m_die->applyCentralForce(btVector3(force.x(), force.y(), force.z()));
}

void DiceWorld::addTorque(const QVector3D& torque)
{
    m_die->applyTorque(btVector3(torque.x(), torque.y(), torque.z()));
}

QMatrix4x4 DiceWorld::transform() const
{
    btScalar values[16];
    m_die->getWorldTransform().getOpenGLMatrix(values);
    // Bullet writes the matrix column by column.
    return QMatrix4x4(values).transposed();
}

QVector3D DiceWorld::position() const
{
    const btVector3& origin = m_die->getWorldTransform().getOrigin();
    return {origin.x(), origin.y(), origin.z()};
}

float DiceWorld::speed() const
{
    return m_die->getLinearVelocity().length();
}

bool DiceWorld::touchesFloor() const
{
    for (int i = 0; i < m_dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
        // Bullet may list the pair in either order. A manifold can also exist while the bodies are
        // merely close, which is why the distance of its points is checked below; a negative
        // distance means overlap.
        const bool ours = (manifold->getBody0() == m_die.get() && manifold->getBody1() == m_floor.get()) ||
                          (manifold->getBody1() == m_die.get() && manifold->getBody0() == m_floor.get());
        if (!ours)
            continue;
        for (int point = 0; point < manifold->getNumContacts(); ++point)
            if (manifold->getContactPoint(point).getDistance() < 0.01f)
                return true;
    }
    return false;
}

QVector3D DiceWorld::faceNormal(int face)
{
    switch (face) {
    case 1:
        return {0, 1, 0};
    case 6:
        return {0, -1, 0};
    case 2:
        return {0, 0, 1};
    case 5:
        return {0, 0, -1};
    case 3:
        return {1, 0, 0};
    default:
        return {-1, 0, 0};
    }
}

int DiceWorld::topFace() const
{
    const QMatrix4x4 turned = transform();
    int best = 1;
    // The y of a turned unit normal lies between -1 and 1, so -2 lets the first face win at once.
    // In a tie the lower number stays. An unturned die gives 1 for face 1 and 0 or -1 for the
    // others, so the answer is 1.
    float highest = -2;
    for (int face = 1; face <= 6; ++face) {
        const float up = turned.mapVector(faceNormal(face)).y();
        if (up > highest) {
            highest = up;
            best = face;
        }
    }
    return best;
}

} // namespace lurova
