/*
 * Builds a balanced tree over a set of points once and then answers nearest-point queries without
 * changing it. The points are split at the median by x and y in turn. A query starts with an empty
 * list, which the recursive search fills on its way through the tree and keeps sorted by squared
 * distance, at most k long.
 */
#include "chartbridge/KdTree.h"

#include "chartbridge/ConvexHull.h"

#include <algorithm>
#include <cmath>

namespace spacial {

struct KdTree::Node {
    Coords point;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};

namespace {

double keyOf(const Coords& point, unsigned depth) {
    return depth % 2 == 0 ? point.x : point.y;
}

} // namespace

KdTree::KdTree(std::vector<Coords> points) {
    if (!points.empty()) {
        m_root = build(points, 0);
    }
}

// Defaulted here, where Node is a complete type, as destroying m_root requires.
KdTree::~KdTree() = default;

// Needs at least one point, since points[median] is read; the constructor and both recursive calls
// check this first. Five points give median 2 with two points on each side; two points give median
// 1 and no right child.
std::unique_ptr<KdTree::Node> KdTree::build(std::span<Coords> points, unsigned depth) {
    const std::size_t median = points.size() / 2;
    std::nth_element(
        points.begin(), points.begin() + static_cast<std::ptrdiff_t>(median), points.end(),
        [depth](const Coords& a, const Coords& b) { return keyOf(a, depth) < keyOf(b, depth); });
    auto node = std::make_unique<Node>();
    node->point = points[median];
    if (median > 0) {
        node->left = build(points.first(median), depth + 1);
    }
    if (points.size() - median - 1 > 0) {
        node->right = build(points.subspan(median + 1), depth + 1);
    }
    return node;
}

std::vector<Neighbour> KdTree::nearest(double x, double y, std::size_t k) const {
    std::vector<Neighbour> found;
    if (m_root && k > 0) {
        found.reserve(k + 1);
        Coords query;
        query.x = x;
        query.y = y;
        search(*m_root, found, query, k, 0);
    }
    return found;
}

void KdTree::search(const Node& node, std::vector<Neighbour>& found, const Coords& query,
                    std::size_t k, unsigned depth) {
    const double nodeKey = keyOf(node.point, depth);
    const double queryKey = keyOf(query, depth);
    const double diff = std::abs(queryKey - nodeKey);
    const bool nearIsLeft = nodeKey > queryKey;
    const Node* nearSide = nearIsLeft ? node.left.get() : node.right.get();
    const Node* farSide = nearIsLeft ? node.right.get() : node.left.get();
    if (nearSide != nullptr) {
        search(*nearSide, found, query, k, depth + 1);
    }
    // The far side can only hold a nearer point when the splitting line lies
    // closer than the farthest point kept.
    if (farSide != nullptr && (found.size() < k || found.back().distanceSq > diff * diff)) {
        search(*farSide, found, query, k, depth + 1);
    }
    // The list stays sorted, so back() is the farthest point kept. Inserting after equal distances
    // leaves the point met earlier in front.
    const double distance = distSq(query, node.point);
    const auto farther =
        std::upper_bound(found.begin(), found.end(), distance,
                         [](double d, const Neighbour& n) { return d < n.distanceSq; });
    found.insert(farther, Neighbour{distance, node.point});
    if (found.size() > k) {
        found.pop_back();
    }
}

} // namespace spacial
