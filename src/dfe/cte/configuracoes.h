// What the CT-e adds to the settings of a document component. The folders that they describe are asked of the
// component: GetPathCTe, GetPathEvento, GetPathInu and GetPathDownload.
#pragma once

#include "dfe/configuracoes.h"
#include "dfe/cte/codigos.h"

namespace velvora::cte {

struct TGeralConfCTe : TGeralConf {
    TModeloCTe ModeloDF = moCTe;
    TVersaoCTe VersaoDF = ve200;

    int ModeloDFCodigo() const { return ModeloDF == moCTeOS ? kModeloCTeOS : kModeloCTe; }
};

struct TDownloadConfCTe {
    QString PathDownload;        ///< Empty for the component's PathSalvar().
    bool SepararPorNome = false; ///< One folder for each issuer.
};

struct TArquivosConfCTe : TArquivosConf {
    bool EmissaoPathCTe = false;             ///< A CT-e's folder goes by its date of issue instead of today's.
    bool SalvarApenasCTeProcessados = false; ///< Signing does not store the signed XML.
    QString PathCTe, PathInu, PathEvento;
    TDownloadConfCTe DownloadCTe;
};

using TConfiguracoesCTe = TConfiguracoes<TGeralConfCTe, TArquivosConfCTe>;

} // namespace velvora::cte
