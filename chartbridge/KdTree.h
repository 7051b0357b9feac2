#pragma once

#include "chartbridge/Coords.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace spacial {

struct Neighbour {
    double distanceSq; // squared distance to the query
    Coords point;
};

// A two-dimensional k-d tree: split on x at even depths and on y at odd
// depths, each node holding the median of its points. The points must have
// finite coordinates.
class KdTree {
public:
    explicit KdTree(std::vector<Coords> points);
    KdTree(const KdTree&) = delete;
    KdTree& operator=(const KdTree&) = delete;
    ~KdTree();

    // The (at most) k points nearest to (x, y), nearest first; of points at
    // the same distance, the one met first in the search comes first.
    std::vector<Neighbour> nearest(double x, double y, std::size_t k) const;

private:
    struct Node;

    static std::unique_ptr<Node> build(std::span<Coords> points, unsigned depth);
    static void search(const Node& node, std::vector<Neighbour>& found, const Coords& query,
                       std::size_t k, unsigned depth);

    std::unique_ptr<Node> m_root;
};

} // namespace spacial
