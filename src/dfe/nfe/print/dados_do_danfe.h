// The texts of a DANFE that have to be composed or chosen, group by group. What is printed just as the note has it
// is taken from the note itself.
#pragma once

#include "dfe/nfe/print/dados_do_item.h"

#include <QImage>

namespace velvora::nfe {

struct ParametrosDoDANFE {
    QString ResumoCanhoto;
    QString Mensagem0; ///< The watermark.
    /// In place of ConsultaAutenticidade on a note printed before its authorisation: the second bar code.
    QString Contingencia_ID;
    QString Contingencia_Descricao, Contingencia_Valor; ///< The box of the protocol.
    QString ConsultaAutenticidade;
    QString Sistema, Usuario, DescricaoViaEstabelec;
    QImage LogoCarregado;
};

struct IdentificacaoDoDANFE {
    QString Id, Chave, NNF, Serie, DEmi, DSaiEnt, HoraSaida;
};

struct EmitenteDoDANFE {
    QString CNPJ, XNome, DADOS_ENDERECO, DESCR_CST;
};

struct DestinatarioDoDANFE {
    QString CNPJCPF;
    QString Consumidor; ///< For an NFC-e.
};

struct CalculoDoImposto {
    double VTribPerc = 0;
    QString VTribFonte;
    Currency ValorApagar, vTotPago;
};

struct PagamentoDoDANFE {
    QString tPag;
    Currency vPag;
};

struct DadosDoDANFE {
    DadosDoDANFE(const TNFe& original, const Impressao& opcoes);

    const TNFe nota; ///< with its texts cut to the layout's lengths
    Impressao opcoes;

    ParametrosDoDANFE Parametros;
    IdentificacaoDoDANFE Identificacao;
    EmitenteDoDANFE Emitente;
    DestinatarioDoDANFE Destinatario;
    std::vector<DadosDoItem> DadosProdutos;
    CalculoDoImposto CalculoImposto;
    QString FormaDaFatura; ///< Empty when the bill is not shown.
    std::vector<TDup> Duplicatas;
    std::vector<PagamentoDoDANFE> Pagamento; ///< With the change last.
    QString OBS;
};

/// A city's name as the DANFE prints it: "SAO JOSE".
QString MaiusculoSemAcento(const QString& nome);

} // namespace velvora::nfe
