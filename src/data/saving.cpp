/*
 * Saves deletions inside a transaction opened before the row goes, and cancels an unmodified
 * current row before saving typed ones.
 */
#include "data/saving.h"

#include "data/client_dataset.h"
#include "data/transaction.h"

namespace velvora {

void ExcluiEGrava(ClientDataSet& dataset)
{
    Transaction transaction(dataset.Db());
    dataset.Delete();
    GravaDados(dataset);
    transaction.Commit();
}

void GravaOQueFoiDigitado(ClientDataSet& dataset)
{
    if (!dataset.Modified())
        dataset.Cancel();
    GravaDados(dataset);
}

} // namespace velvora
