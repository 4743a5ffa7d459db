// The die's physical world: a cube on a felt mat ringed by low walls, under gravity, stepped by a fixed time
// step. Space is in metres with y up.
#pragma once

#include <QMatrix4x4>
#include <QVector3D>

#include <memory>

class btBoxShape;
class btCollisionDispatcher;
class btCollisionShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace lurova {

class DiceWorld {
public:
    // Half the edge of the die, and how far the walls stand from the centre of the mat.
    static constexpr float kHalfEdge = 0.5f;
    static constexpr float kMatHalfWidth = 1.7f;
    static constexpr float kMatHalfDepth = 1.9f;
    static constexpr float kMass = 1.6f;

    DiceWorld();
    ~DiceWorld();
    DiceWorld(const DiceWorld&) = delete;
    DiceWorld& operator=(const DiceWorld&) = delete;

    // Advances by one step of that length; forces and torques added before it act during it alone.
    void step(float seconds);

    // Puts the die at rest in the middle of the mat, keeping which way it is turned.
    void placeAtRest();
    void stopTurning();
    void addForce(const QVector3D& force);
    void addTorque(const QVector3D& torque);

    // Where the die is and how it is turned; its corners and faces follow from this.
    QMatrix4x4 transform() const;
    QVector3D position() const;
    float speed() const;
    // Whether the die touches the mat.
    bool touchesFloor() const;
    // The number on the face that points most nearly up.
    int topFace() const;

    // The outward normal, in the die's own space, of the face with that number; opposite faces add up to 7.
    static QVector3D faceNormal(int face);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::unique_ptr<btCollisionShape> m_floorShape;
    std::unique_ptr<btCollisionShape> m_wallShapes[4];
    std::unique_ptr<btRigidBody> m_floor;
    std::unique_ptr<btRigidBody> m_walls[4];
    std::unique_ptr<btBoxShape> m_dieShape;
    std::unique_ptr<btRigidBody> m_die;
};

} // namespace lurova
