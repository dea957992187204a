// The RFD writer's copy of the latest coupon. It lives in "cupom.ini", so that it survives a restart, until the next
// document shows that it can no longer be cancelled.
#pragma once

#include "base/currency.h"
#include "ecf/texto_normalizado.h"

#include <QDate>
#include <vector>

namespace velvora::ecf {

struct TVEVaRFDItemCupom {
    QString Codigo, Descricao, Aliquota, Unidade;
    double Qtd = 0, ValorUnitario = 0;
    Currency Desconto, Acrescimo;
    char Cancelado = 'N';
};

struct TVEVaRFDPagamentoCupom {
    TextoAte<15> Descricao;
    Currency ValorPago;

    QByteArray LinhaE21(int COO, int CCF, int GNF) const;
};

struct TVEVaRFDCupom {
    /// Where LinhaE14 has the COO and the cancellation mark, from 0.
    static constexpr int posicaoDoCOO = 6, posicaoDoCancelado = 76;

    int CCF = 0, COO = 0;
    QDate DataEmissao;
    Currency SubTotal, Desconto, Acrescimo, TotalLiquido;
    char TipoDesconto = 'V', TipoAcrescimo = 'V'; ///< value or percentage
    char OrdemDA = 'D';                           ///< whether the discount or the increase came first
    char Cancelado = 'N';
    QString NomeConsumidor;
    DigitosAte<14> DoctoConsumidor;
    std::vector<TVEVaRFDItemCupom> Itens;
    std::vector<TVEVaRFDPagamentoCupom> Pagamentos;

    /// Empty when there is no file. `hoje` stands in for an unreadable date.
    static TVEVaRFDCupom LerArqINI(const QString& arquivo, QDate hoje);
    void GravarArqINI(const QString& arquivo) const;

    QByteArray LinhaE14() const;
    QByteArrayList LinhasE15(bool impressoraArredonda) const;
    QByteArrayList LinhasE21(int GNF) const;
};

} // namespace velvora::ecf
