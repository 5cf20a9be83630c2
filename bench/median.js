'use strict';
// The middle value of a run's figures (the upper middle of an even count), as every web bench reports.
function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[sorted.length >> 1];
}

module.exports = {median};
