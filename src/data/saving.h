// Two common ways of ending a change to a dataset.
#pragma once

namespace velvora {

class ClientDataSet;

// Deletes the current row for good. A row that the database will not let go is put back.
void ExcluiEGrava(ClientDataSet& dataset);

// GravaDados for rows typed into a grid, where a new row that was left untouched is no row.
void GravaOQueFoiDigitado(ClientDataSet& dataset);

} // namespace velvora
