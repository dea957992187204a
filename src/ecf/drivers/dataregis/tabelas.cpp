// The rates, payment forms, non-fiscal voucher types and units of measure, and the banks' cheque layouts. A list
// that fails to load stays absent, so that its next use asks again.
#include "ecf/drivers/dataregis/dataregis.h"

#include "base/arquivos.h"
#include "base/numeros.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"
#include "ecf/kit/tabela_do_arquivo.h"

#include <QCoreApplication>

namespace velvora::ecf {
namespace {

// A new rate is its letter and four digits. An old one may arrive shorter than 33 bytes and is
// filled up to that size before it is cut into fields.
constexpr qsizetype bytesDaAliquotaNova = 5, bytesDoTotalAntigo = 14, bytesDaAliquotaAntiga = 33;
/// "GSN" brings the rates' totals after its first 229 bytes, one group of 33 for each rate.
constexpr qsizetype inicioDosTotaisNovos = 230, bytesDoTotalNovo = 33;
// The new dialect answers with fixed slots, used or not, so this is the number of slots to look at
// rather than the number of forms.
constexpr int formasNovas = 32;
constexpr qsizetype bytesDaFormaNova = 30, bytesDaFormaAntiga = 29, bytesDoTipoDeDocumento = 24,
                    bytesDoTotalizadorNaoFiscal = 30, bytesDaUnidade = 4;
// In the old dialect the non-fiscal totalizers are numbered from here, which keeps them apart from
// the document types, numbered from 01, in the same list.
constexpr int primeiroTotalizadorNaoFiscal = 90;

// The banks' cheque layouts when the shop has given none: code, name in 24 characters, model.
constexpr const char* chequesPadrao[] = {
    "001BANCO DO BRASIL S/A     02750412070010001325",  "003BANCO DA AMAZONIA S/A   01650400060009001121",
    "004BANCO DO NORDESTE DO BRA02650500070009001122",  "006BANCO NACIONAL DE CREDIT02650500070009001122",
    "008BANCO MERIDIONAL DO BRAS01750500070010001230",  "022BANCO DE CREDITO REAL DE 00760300050008001123",
    "027BANCO DO ESTADO DE SANTA01650401060008001026",  "028BANCO DO ESTADO DA BAHIA02650500070010001222",
    "029BANCO DO ESTADO DO RIO D01750500090011001424",  "031BANCO DO ESTADO DE GOIAS02650500070009001122",
    "033BANCO DO ESTADO DE SAO P01690500080010001237",  "034BANCO DO ESTADO DO AMAZO01650400060008001021",
    "037BANCO DO ESTADO DO PARA 01650400060009001121",  "038BANCO DO ESTADO DO PARAN02750610080011001425",
    "039BANCO DO ESTADO DO PIAUI01650410060008001021",  "041BANCO DO ESTADO DO RIO G02760500080011001331",
    "048BANCO DO ESTADO DE MINAS01740300060009001120",  "070BANCO REGIONAL  DE BRASI01650400060009001121",
    "104CAIXA ECONOMICA FEDERAL 01750410060009001537",  "106BANCO CREFISUL S/A      01780500080010001227",
    "150CAIXA ECONOMICA DO ESTAD02650500070009001122",  "151CAIXA ECONOMICA DO ESTAD01750400070009001219",
    "152CAIXA ECONOMICA DO ESTAD01650400060009001121",  "153CAIXA ECONOMICA DO ESTAD01650500070009001122",
    "168BANCO DE MONTREAL S/A - 01650400070009001125",  "207BANCO GERAL DO COMERCIO 01730400070010001227",
    "215BANCO AMERICA DO SUL S/A01730400060009001136",  "219BANCO DE CREDITO DE SAO 01650400070009001125",
    "220BANCO ANTONIO DE QUEIROZ01650400060009001121",  "230BANCO BANDEIRANTES S/A  01700400060009001228",
    "231BANCO BOAVISTA S/A      01740400060009001229",  "237BANCO BRASILEIRO DE DESC03720600090012001534",
    "244BANCO CIDADE DE SAO PAUL01650500070009001223",  "254PARANA BANCO S/A        01650400070010001325",
    "275BANCO REAL              01720500070009001232",  "282BANCO BRASILEIRO COMERCI01650400060009001121",
    "291BANCO DE CREDITO NACIONA02720400070009001222",  "294BANCO DE CREDITO REAL DO 01650400070009001125",
    "302BANCO DO PROGRESSO S/A  01650400060009001121",  "320BANCO INDUSTRIAL E COMER02650500070009001122",
    "334BANCO ECONOMICO S/A     01750400070009001128",  "341BANCO ITAU S/A          02800512070010001334",
    "344BANCO MERCANTIL DE PERNA01650400070009001125",  "346BANCO FRANCES E BRASILEI01760400070009001231",
    "347BANCO SUDAMERIS BRASIL S00710400070010001326",  "353BANCO GERAL DO COMERCIO 01750300050008001132",
    "366BANCO SOGERAL S/A       02650502080010001223",  "369BANCO DIGITAL S/A       01650500070009001122",
    "370BANCO EUROPEU           01650400060009001121",  "372BANCO ITAMARATI S/A     01750400070010001323",
    "376BANCO CHASE MANHATAN S/A01650400070009001125",  "388BANCO MERCANTIL DE DESCO02650500070010001222",
    "389BANCO MERCANTIL DO BRASI01650500070009001223",  "392BANCO MERCANTIL DE SAO P02760600090011001338",
    "394BANCO DE CREDITO REAL DE 00740300050008001223", "399BANCO BAMERINDUS DO BRAS02750510080011001425",
    "409UNIBANCO - UNIAO DE BANC02700500080011001334",  "415BANCO NACIONAL S/A      02730502080211021323",
    "420BANCO NACIONAL DO NORTE 01650400070009001125",  "422BANCO SAFRA             01750400060009001226",
    "424BANCO NOROESTE S/A      01750500070009001222",  "434BANCO POPULAR DE FORTALE01650400060009001121",
    "453BANCO RURAL S/A         01650400060009001128",  "466BANCO MITSUBISHI BRASILE01650400060009001126",
    "472LLOYDS BANK             02650500070010001222",  "473BANCO FINANCIAL PORTUGUE01650400060009001121",
    "477CITYBANK N.A.           02760600080011001325",  "479THE FIRST NATIONAL BANK 00750400070009001225",
    "480BANCO ROYAL DO CANADA   02650500070009001125",  "487DEUTSCHE BANK           02650500070009001122",
    "493BANCO UNION, C.A.       01650500070009001122",  "494BANCO DE LA REPUBLICA OR01650400070009001121",
    "495BANCO DE LA PROVINCIA DE01650400070009001121",  "498BANCO EXTERIOR DE SPANA 01650400060008001021",
    "602BANCO PATENTE S/A       02650500070009001125",  "605BANCO PAO DE ACUCAR S/A 01650400060008001124",
    "606BANCO GRANDE RIO S/A    01650500070009001122",  "611BANCO PAULISTA S/A      01650400070009001125",
    "642BANCO GERAL DO COMERCIO 01740500080011001338",  "748SICREDI                 02750410070010001325",
    "999QUARNO                  02750400060009001232",  "756SICOOB NORTE DO PR      02700509080011001435",
    "356BANCO REAL              02670512080511051445",
};
// Adjacent string literals join silently, so a forgotten comma would merge two banks into one
// line. The count catches that at build time; it must change when a bank is added or removed.
static_assert(std::size(chequesPadrao) == 83);

// Gives the two-character indexes used in all lists here: 7 becomes "07". Longer numbers are cut
// to their first two digits, so the callers' numbers are meant to stay below 100.
QString Z2(qint64 numero)
{
    return QString::number(numero).rightJustified(2, '0', true);
}

/// The old dialect's rates: each begins with its letter and runs up to the next one.
QByteArrayList EntradasPorLetra(const QByteArray& bytes)
{
    QByteArrayList entradas;
    for (const char byte : bytes) {
        // The second condition opens an entry when the reply does not begin with a letter, since
        // back() on an empty list is not allowed. "T1800F" gives "T1800" and "F".
        if (QChar::fromLatin1(byte).isLetter() || entradas.isEmpty())
            entradas << QByteArray();
        entradas.back() += byte;
    }
    return entradas;
}

// Cuts the reply into records of equal size and drops an incomplete tail: 65 bytes in records of
// 30 give two entries, and the last 5 bytes are ignored.
QByteArrayList Entradas(const QByteArray& bytes, qsizetype tamanho)
{
    QByteArrayList entradas;
    for (qsizetype inicio = 0; inicio + tamanho <= bytes.size(); inicio += tamanho)
        entradas << bytes.mid(inicio, tamanho);
    return entradas;
}

} // namespace

void TVEVaECFDataRegis::CarregaAliquotas()
{
    // The three special indexes refer to entries of this list, so they are cleared together with
    // it. Otherwise a rate removed from the printer could still be found through its old index.
    aliquotas_.reset();
    indFF_.clear();
    indNN_.clear();
    indII_.clear();
    TVEVaECFAliquotas lista;
    const auto acrescentar = [&](const QString& indice, char letra, double aliquota, Currency total) {
        Tributo tipo = Tributo::ICMS;
        switch (QChar::fromLatin1(letra).toUpper().toLatin1()) {
        case 'F': indFF_ = indice; break;
        case 'I': indII_ = indice; break;
        case 'N': indNN_ = indice; break;
        case 'S': tipo = Tributo::ISSQN; break;
        default: break;
        }
        lista.Add({.Indice = indice, .Aliquota = aliquota, .Tipo = tipo, .Total = total});
    };
    if (DialetoNovo()) {
        const Resposta resposta = EnviaComando("Q");
        // The first two digits tell how many rates follow; if they cannot be read, the count is 0
        // and the list is loaded but empty.
        const qint64 quantas = LerInteiro(resposta.Trecho(1, 2).Texto()).value_or(0);
        for (int i = 1; i <= quantas; ++i) {
            // Entries start after the two digits of the count: the first at 3, the second at 5 + 3
            // = 8. Their indexes start at 0, so these two are "00" and "01". The totals are not in
            // this reply and are filled in by LerTotaisAliquota().
            const Resposta entrada = resposta.Trecho((i - 1) * bytesDaAliquotaNova + 3, bytesDaAliquotaNova);
            acrescentar(Z2(i - 1), char(entrada.Byte(1)), entrada.Trecho(2, 4).Valor().ToDouble(), {});
        }
    } else {
        const QByteArray resposta = EnviaComando("p");
        // The reply ends in a 14-byte total that belongs to no rate; left in place, its digits
        // would join the last entry. The lower limit of 0 covers a reply shorter than that.
        const QByteArray taxas = resposta.left(std::max<qsizetype>(resposta.size() - bytesDoTotalAntigo, 0));
        int ordem = 0;
        for (const QByteArray& lida : EntradasPorLetra(taxas)) {
            // Entries may be short, for example a lone "F" without rate or total. Filling with '0'
            // up to 33 bytes makes the fixed positions below readable as zeros.
            const Resposta entrada = lida.leftJustified(bytesDaAliquotaAntiga, '0', true);
            acrescentar(Z2(ordem++), char(entrada.Byte(1)), entrada.Trecho(2, 4).Valor().ToDouble(),
                        entrada.Trecho(6, 14).Valor());
        }
    }
    aliquotas_ = lista;
}

void TVEVaECFDataRegis::LerTotaisAliquota()
{
    // Always reloads, so the totals are current. In the old dialect they come with the rates
    // themselves and the work ends here; the new one needs a second query.
    CarregaAliquotas();
    if (!DialetoNovo())
        return;
    const Resposta leitura = EnviaComando("GSN", 15);
    qsizetype grupo = inicioDosTotaisNovos;
    // Groups are matched to rates by position alone, so the list must keep the printer's order.
    // The total starts 5 bytes into the group: at 235 for the first rate and at 268 for the
    // second.
    for (TVEVaECFAliquota& aliquota : Aliquotas()) {
        aliquota.Total = leitura.Trecho(grupo + 5, 14).Valor();
        grupo += bytesDoTotalNovo;
    }
}

bool TVEVaECFDataRegis::NaoTributada(const TVEVaECFAliquota& aliquota) const
{
    const QString& indice = aliquota.Indice;
    return indice == indFF_ || indice == indII_ || indice == indNN_ || TVEVaECFClass::NaoTributada(aliquota);
}

// The argument is changed as well as read: on return it may hold the index or the rewritten code,
// and callers see that.
TVEVaECFAliquota* TVEVaECFDataRegis::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QChar letra = aliquotaICMS.isEmpty() ? QChar() : aliquotaICMS.front().toUpper();
    if (letra == 'F' || letra == 'I' || letra == 'N') {
        // Called only for its effect: it loads the list if that is absent, which fills the three
        // indexes chosen from on the next line.
        Aliquotas();
        const QString& indice = letra == 'F' ? indFF_ : letra == 'I' ? indII_ : indNN_;
        if (TVEVaECFAliquota* aliquota = indice.isEmpty() ? nullptr : AchaICMSIndice(indice)) {
            aliquotaICMS = aliquota->Indice;
            return aliquota;
        }
    } else if (letra == 'S' || letra == 'T') {
        // Both letters become 'T' followed by two characters, the form passed on to the base
        // class: "S5" and "T5" both turn into "T05". Text that begins otherwise, such as a plain
        // rate, goes on unchanged.
        aliquotaICMS = 'T' + aliquotaICMS.mid(1, 2).rightJustified(2, '0', true);
    }
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void TVEVaECFDataRegis::CarregaFormasPagamento()
{
    formasPagamento_.reset();
    TVEVaECFFormasPagamento lista;
    if (DialetoNovo()) {
        // Line breaks are removed first because the records are found by position; a single one
        // left in would shift all that follow.
        const QByteArray resposta = EnviaComando("f").replace('\n', QByteArray());
        for (int i = 1; i <= formasNovas; ++i) {
            const Resposta forma = resposta.mid((i - 1) * bytesDaFormaNova, bytesDaFormaNova).trimmed();
            // An unused slot is skipped but still counts for the index: with slot 2 blank, the
            // form in slot 3 keeps "02". The same test passes over slots beyond the end of a short
            // reply.
            if (forma.Bytes().isEmpty())
                continue;
            lista.push_back({.Indice = Z2(i - 1),
                             .Descricao = DecodificarPaginaDeCodigoECF(forma.Trecho(3, 14).Bytes()).trimmed(),
                             .Total = forma.Trecho(18, 14).Valor()});
        }
    } else {
        const QByteArray resposta = EnviaComando("L").replace('\n', QByteArray());
        int indice = 0;
        // Here each record is a form and its index is its order. The record also tells in byte 15
        // whether the form allows a linked voucher, which the new dialect's branch does not read.
        for (const Resposta forma : Entradas(resposta, bytesDaFormaAntiga))
            lista.push_back({.Indice = Z2(indice++),
                             .Descricao = DecodificarPaginaDeCodigoECF(forma.Trecho(1, 14).Bytes()).trimmed(),
                             .PermiteVinculado = forma.Byte(15) == 'T',
                             .Total = forma.Trecho(16, 14).Valor()});
    }
    formasPagamento_ = lista;
}

void TVEVaECFDataRegis::CarregaComprovantesNaoFiscais()
{
    comprovantesNaoFiscais_.reset();
    TVEVaECFComprovantesNaoFiscais lista;
    // In the new dialect nothing is asked, but the empty list is still stored below, so it counts
    // as loaded.
    if (!DialetoNovo()) {
        int indice = 1;
        // Two replies feed one list: document types as "01", "02" and so on, without totals, then
        // totalizers as "90", "91" and so on, with theirs. If the second query raises, nothing of
        // the first is stored.
        for (const Resposta tipo : Entradas(EnviaComando("q", 5), bytesDoTipoDeDocumento))
            lista.push_back({.Indice = Z2(indice++),
                             .Descricao = DecodificarPaginaDeCodigoECF(tipo.Trecho(1, 20).Bytes()).trimmed()});
        int totalizador = primeiroTotalizadorNaoFiscal;
        for (const Resposta entrada : Entradas(EnviaComando("W", 5), bytesDoTotalizadorNaoFiscal))
            lista.push_back({.Indice = QString::number(totalizador++),
                             .Descricao = DecodificarPaginaDeCodigoECF(entrada.Trecho(1, 12).Bytes()).trimmed(),
                             .Total = entrada.Trecho(13, 14).Valor()});
    }
    comprovantesNaoFiscais_ = lista;
}

void TVEVaECFDataRegis::CarregaUnidadesMedida()
{
    unidadesMedida_.reset();
    TVEVaECFUnidadesMedida lista;
    // A printer without units gets an empty list with no query sent. Where there are units, the
    // index is the number in the record itself, not its position.
    if (ComUnidades())
        for (const Resposta unidade : Entradas(EnviaComando("m", 5), bytesDaUnidade))
            lista.push_back({.Indice = Z2(LerInteiro(unidade.Trecho(1, 2).Texto()).value_or(0)),
                             .Descricao = DecodificarPaginaDeCodigoECF(unidade.Trecho(3, 2).Bytes()).trimmed()});
    unidadesMedida_ = lista;
}

void TVEVaECFDataRegis::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    const char letra = tipo == Tributo::ISSQN ? 'S' : 'T';
    EnviaComando("Z01" + QByteArray(1, letra) + CampoNumerico(aliquota, 4, 2), 20);
    // The list is read back because the printer assigns the index; the position asked for by the
    // caller is not sent.
    CarregaAliquotas();
}

void TVEVaECFDataRegis::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    // The caller's text is changed too: it comes back trimmed, cut to 14 characters and filled
    // with blanks, the width the command needs.
    descricao = descricao.trimmed().left(14).leftJustified(14, ' ');
    // Looked up before sending, so a form that is already there raises an exception and nothing is
    // programmed twice.
    if (AchaFPGDescricao(descricao, true, true, false))
        throw EVEVaECFErro("Forma de Pagamento já cadastrada");
    const QByteArray texto = Texto(descricao, 14);
    if (DialetoNovo())
        EnviaComando("t01" + texto + "/");
    else
        EnviaComando("t01" + QByteArray(1, permiteVinculado ? 'T' : 'N') + texto + "01");
    TVEVaECFFormasPagamento& formas = FormasPagamento();
    formas.push_back(
        {.Indice = Z2(std::ssize(formas)), .Descricao = descricao.trimmed(), .PermiteVinculado = permiteVinculado});
}

void TVEVaECFDataRegis::ProgramaComprovanteNaoFiscal(QString& descricao, const QString&, const QString&)
{
    // The description has a fixed width of 20 in the command, so the caller's text is cut or
    // filled to that.
    descricao = descricao.left(20).leftJustified(20, ' ');
    EnviaComando("e01" + Texto(descricao, 20) + "01");
    CarregaComprovantesNaoFiscais();
}

void TVEVaECFDataRegis::ProgramaUnidadeMedida(QString& descricao)
{
    // Without support for units the call ends quietly, with the description untouched.
    if (!ComUnidades())
        return;
    descricao = descricao.left(2).leftJustified(2, ' ');
    // The text is cut to two characters before this lookup, so "UNID" is searched for as "UN". A
    // unit already present is accepted in silence, whereas a repeated payment form raises an
    // error.
    if (AchaUMDDescricao(descricao))
        return;
    EnviaComando("s01" + Texto(descricao, 2));
    CarregaUnidadesMedida();
}

void TVEVaECFDataRegis::SetArqPrgBcoTXT(const QString& arquivo)
{
    // The path must be stored first, because CarregarModelosCheque() takes it from this member.
    // Loading at once also replaces the layouts of a file read earlier.
    arqPrgBcoTXT_ = arquivo;
    CarregarModelosCheque();
}

const QStringList& TVEVaECFDataRegis::ModelosCheque()
{
    // Loaded on first use. The result refers to the member itself, so a later SetArqPrgBcoTXT()
    // changes what a kept reference shows.
    if (modelosCheque_.isEmpty())
        CarregarModelosCheque();
    return modelosCheque_;
}

void TVEVaECFDataRegis::CarregarModelosCheque()
{
    // Tells a file chosen by the shop from the usual one, prgbco.txt in the program's own folder.
    // The loader receives this along with the built-in layouts.
    const bool escolhido = !arqPrgBcoTXT_.isEmpty();
    const QString arquivo =
        escolhido ? arqPrgBcoTXT_ : JuntarCaminho(QCoreApplication::applicationDirPath(), "prgbco.txt");
    CarregarTabelaDoArquivo(modelosCheque_, arquivo, chequesPadrao, escolhido);
}

} // namespace velvora::ecf
