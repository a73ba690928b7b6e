#pragma once

// The pages of the view-all dialog: 15 one-minute strips a page, pages from 1. A page asked
// for outside 1 .. pageCount() gives the nearest page.
class ViewAllPaging
{
public:
    static constexpr int StripsPerPage = 15;

    explicit ViewAllPaging(int strips = 0);

    int pageCount() const;
    int page() const { return current; }
    // Moves to the nearest page within range; returns the page shown.
    int setPage(int page);
    bool next();
    bool previous();

    int firstStrip() const { return (current - 1) * StripsPerPage; }
    // Strips on the current page (the last one may hold fewer).
    int stripsOnPage() const;

private:
    int strips;
    int current = 1;
};
