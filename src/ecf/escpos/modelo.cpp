/*
 * Builds the bytes a receipt printer model sends, from its command table, and reads the printer's
 * status over the port. An entry left empty in the table gives an empty command, so a feature the
 * model lacks adds no bytes. The initialization sequence is put together from the printer's
 * current settings at each call, so a changed code page or line spacing shows up the next time it
 * is built.
 */
#include "ecf/escpos/modelo.h"

#include "base/pagina_de_codigo.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {

QByteArray TVEVaPosPrinterClass::ComandoInicializa() const
{
    return ComandoEspacoEntreLinhas(impressora_.EspacoEntreLinhas) + ComandoPaginaCodigo(impressora_.PaginaDeCodigo);
}

QByteArray TVEVaPosPrinterClass::ComandoEspacoEntreLinhas(quint8 espacos) const
{
    // Zero, or a model with no settable spacing, gives the default-spacing command. Otherwise the
    // value follows the command as one raw byte: 30 goes out as 0x1E.
    if (espacos == 0 || Cmd.EspacoEntreLinhas.isEmpty())
        return Cmd.EspacoEntreLinhasPadrao;
    return Cmd.EspacoEntreLinhas + char(espacos);
}

QByteArray TVEVaPosPrinterClass::ComandoPuloLinhas(int linhas)
{
    return QByteArray(" \n").repeated(linhas);
}

QByteArray TVEVaPosPrinterClass::ComandoFonte(TVEVaPosTipoFonte fonte, bool ligar) const
{
    switch (fonte) {
    case ftCondensado: return ligar ? Cmd.LigaCondensado : Cmd.DesligaCondensado;
    case ftExpandido: return ligar ? Cmd.LigaExpandido : Cmd.DesligaExpandido;
    case ftNegrito: return ligar ? Cmd.LigaNegrito : Cmd.DesligaNegrito;
    case ftSublinhado: return ligar ? Cmd.LigaSublinhado : Cmd.DesligaSublinhado;
    case ftInvertido: return ligar ? Cmd.LigaInvertido : Cmd.DesligaInvertido;
    case ftItalico: return ligar ? Cmd.LigaItalico : Cmd.DesligaItalico;
    // Font B has no off command: turning it off selects font A.
    case ftFonteB: return ligar ? Cmd.FonteB : Cmd.FonteA;
    case ftNormal: break;
    }
    return {};
}

TVEVaPosPrinterStatus TVEVaPosPrinterClass::Consultar(const std::vector<ConsultaDeStatus>& consultas, int tentativas)
{
    TVEVaPosPrinterStatus status;
    for (int tentativa = 0; tentativa < tentativas; ++tentativa) {
        try {
            for (const ConsultaDeStatus& consulta : consultas) {
                const QByteArray resposta = impressora_.TxRx(consulta.comando, consulta.bytesDaResposta);
                for (const BitDeStatus& bit : consulta.bits) {
                    // With mask 0x60, an answer of 0x20 leaves 0x20, which matches neither Ligado
                    // (0x60) nor Desligado (0).
                    if ((resposta[bit.byte] & bit.mascara) == (bit.quando == BitDeStatus::Ligado ? bit.mascara : 0))
                        status |= bit.status;
                }
            }
            // Reached once every query of the round has run without ErroDePorta; that error sends
            // the next round back to the first query.
            break;
        } catch (const ecf::ErroDePorta&) {
            status |= stErro;
        }
    }
    return status;
}

QString TVEVaPosPrinterClass::LinhaDeInfo(const QString& nome, const QByteArray& valor)
{
    return nome + "=" + Decodificar(valor) + "\r\n";
}

std::unique_ptr<TVEVaPosPrinterClass> CriarModelo(TVEVaPosPrinterModelo modelo, TVEVaPosPrinter& impressora)
{
    switch (modelo) {
    case ppEscPosEpson: return std::make_unique<TVEVaEscPosEpson>(impressora);
    case ppEscBematech: return std::make_unique<TVEVaEscBematech>(impressora);
    case ppEscDaruma: return std::make_unique<TVEVaEscDaruma>(impressora);
    case ppEscElgin: return std::make_unique<TVEVaEscElgin>(impressora);
    case ppEscDiebold: return std::make_unique<TVEVaEscDiebold>(impressora);
    case ppTexto: break;
    }
    // ppTexto and any unlisted value end here, so the result is never null.
    return std::make_unique<TVEVaPosPrinterClass>(impressora);
}

} // namespace velvora::escpos
