// What the NF-e adds to the settings of a document component. The folders that they describe are asked of the
// component: GetPathNFe, GetPathEvento, GetPathInu and GetPathDownload.
#pragma once

#include "dfe/configuracoes.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TGeralConfNFe : TGeralConf {
    TdfeModeloDF ModeloDF = moNFe;
    TdfeVersaoDF VersaoDF = ve310;
    bool AtualizarXMLCancelado = false; ///< A consultation rewrites the file of a note that it finds cancelled.
    QString IdCSC, CSC;                 ///< The NFC-e security code and its number.
    bool IncluirQRCodeXMLNFCe = true;

    int ModeloDFCodigo() const { return ModeloDF == moNFCe ? kModeloNFCe : kModeloNFe; }
    /// IdCSC in six digits; zeros when it is not a number.
    QString IdToken() const;
};

struct TDownloadConfNFe {
    QString PathDownload;
    bool SepararPorNome = false; ///< One folder for each emitter.
};

struct TArquivosConfNFe : TArquivosConf {
    bool EmissaoPathNFe = false; ///< A note's folder goes by its emission date instead of today's.
    bool SalvarApenasNFeProcessadas = false;
    QString PathNFe, PathInu, PathEvento;
    TDownloadConfNFe DownloadNFe;
};

using TConfiguracoesNFe = TConfiguracoes<TGeralConfNFe, TArquivosConfNFe>;

} // namespace velvora::nfe
