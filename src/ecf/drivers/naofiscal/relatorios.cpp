// The X reading and the Z reduction, the management report, the linked voucher, the drawer, the cut, daylight-saving
// time and the three tables.
#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/drivers/naofiscal/naofiscal.h"

namespace velvora::ecf {

using NaoFiscal = TVEVaECFNaoFiscal;

namespace {

// Prints the reports and vouchers and keeps the tables of rates, payment forms and voucher types.
// A method that opens a document asks Estado first, builds its lines, changes a copy of memoria_
// and hands both to IniciaDocumento, which saves and prints. Lines added to an open report go
// straight to paper, and FechaRelatorio frees the printer again. The tables live in memoria_,
// while the base class holds lists loaded from them; programming an entry saves the memory first
// and then extends the list, if it is loaded.
const QString aspas = "\"";
// Built from aspas, so it must stay below it: objects of one source file are initialised from top
// to bottom.
const QString naoLivre = "O Estado da Impressora não é " + aspas + "LIVRE" + aspas;

} // namespace

// Lays out the body shared by the X reading and the Z reduction. It changes nothing, so the caller
// must pass the memory as it stood before any total is cleared.
QByteArrayList NaoFiscal::LeituraXZ(const MemoriaNaoFiscal& memoria) const
{
    const Leiaute l = Linhas();
    const auto valor = [this](Currency total) { return Valor(u"###,###,##0.00", total); };
    const auto contador = [](int numero, int digitos) { return ZerosEsquerda(numero, digitos).toLatin1(); };
    Currency vendido;
    // The day's sales are added up from the rates, fixed ones included, and this sum is printed
    // both as gross sales and as the total, so the two lines agree with the rates listed between
    // them.
    for (const TVEVaECFNaoFiscalAliquota& aliquota : memoria.Aliquotas)
        vendido = Round2(vendido + aliquota.TotalDia);
    // A table without the three fixed rates prints zeros instead of reading past its end.
    const auto diaDa = [&](std::size_t posicao) {
        return posicao < memoria.Aliquotas.size() ? memoria.Aliquotas[posicao].TotalDia : Currency();
    };

    QByteArrayList linhas;
    linhas << l.Tracejada() << l.Centralizado(" Contadores ", '-');
    linhas << l.Justificado("Reducoes Z:|" + contador(memoria.ReducoesZ, 4));
    linhas << l.Justificado("Leitura  X:|" + contador(memoria.LeiturasX, 6));
    linhas << l.Justificado("Cancelamentos de Cupom:|" + contador(memoria.CuponsCancelados, 6));
    linhas << l.Justificado("COO do Primeiro Cupom:|" + contador(memoria.COOInicial, 6));
    linhas << l.Justificado("COO do Ultimo Cupom:|" + contador(memoria.COOFinal, 6));
    linhas << l.Centralizado(" Totalizadores ", '-');
    // The grand total is carried over as whole cents, so 123456 prints as 1,234.56 in the mask's
    // grouping, with no floating point in between.
    linhas << l.Justificado("Totalizador Geral:|" +
                            valor(Currency::DeCentavos(qint64(memoria.GrandeTotal.Centavos()))));
    linhas << l.Justificado("Venda Bruta Diaria:|" + valor(vendido));
    linhas << l.Centralizado("Total Vendido por Aliquota", '-');
    linhas << l.Justificado("Substituicao Tributaria (FF)|" + valor(diaDa(0)));
    // Exempt is printed before not taxed, though the table holds them the other way round; the
    // positions 2 and 1 are meant so.
    linhas << l.Justificado("Isencao (II)|" + valor(diaDa(2)));
    linhas << l.Justificado("Nao Incidencia (NN)|" + valor(diaDa(1)));
    // Starts after the three fixed rates. The number printed is the position counted from 0, so
    // the first programmed rate, say 18% ICMS, comes out as 03 with T18.00%, and an ISS rate has S
    // for the T.
    for (std::size_t posicao = 3; posicao < memoria.Aliquotas.size(); ++posicao) {
        const TVEVaECFNaoFiscalAliquota& aliquota = memoria.Aliquotas[posicao];
        linhas << l.Justificado(contador(int(posicao), 2) + "|" + (aliquota.ISS ? "S" : "T") +
                                Valor(u"#0.00", Currency(aliquota.Aliquota)) + "%|" + valor(aliquota.TotalDia));
    }
    linhas << l.Justificado("Total Cancelado R$|" + valor(memoria.CuponsCanceladosTotal));
    linhas << l.Justificado("T O T A L   R$|" + valor(vendido));
    linhas << l.Centralizado(" Relatorio Gerencial ", '-');
    linhas << l.Justificado(" Relatorio Geral:|" + contador(memoria.NumCER, 6));
    // Serves both tables, because payment forms and voucher types are the same struct.
    const auto tabela = [&](const char* titulo, const auto& entradas) {
        linhas << l.Centralizado(titulo, '-');
        // Texto is not const, while this method is, hence the cast. The description is encoded
        // before it is padded or cut, so the 20 counts bytes sent to the printer.
        for (const TVEVaECFNaoFiscalFormaPagamento& entrada : entradas)
            linhas << l.Justificado(
                entrada.Indice.toLatin1() + "  " +
                const_cast<NaoFiscal*>(this)->Texto(entrada.Descricao).leftJustified(20, ' ', true) + "|" +
                valor(entrada.TotalDia));
    };
    tabela("Formas de Pagamento", memoria.FormasPagamento);
    tabela("Comprovantes nao Fiscal", memoria.ComprovantesNaoFiscais);
    return linhas;
}

void NaoFiscal::LeituraX()
{
    // Asked once and kept, because the state before the reading also decides below whether a new
    // day begins.
    const TVEVaECFEstado estado = Estado();
    // A printer that requires an X reading must be let through here, or nothing could bring it
    // back to estLivre.
    if (estado != estRequerX)
        TestaPodeAbrirCupom();
    // Laid out from memoria_ before the copy is counted up: with 4 readings so far, this one
    // prints 000004 and saves 5. The header, printed from the copy, already has the new COO.
    QByteArrayList linhas{Expandido("LEITURA X")};
    linhas << LeituraXZ(memoria_) << Rodape();
    MemoriaNaoFiscal nova = memoria_;
    LimparDocumento(nova);
    nova.LeiturasX += 1;
    nova.Estado = estLivre;
    // The reading after a blocked day opens the new one, setting its start and first COO. In any
    // other state the day goes on.
    IniciaDocumento(nova, estado == estRequerX, linhas);
}

// The date passed in is ignored; the clock alone dates the reduction.
void NaoFiscal::ReducaoZ(const QDateTime&)
{
    const TVEVaECFEstado estado = Estado();
    if (estado == estBloqueada)
        throw EVEVaECFErro("Dia já foi fechado. Redução Z já emitida");
    // An open document has to be closed or cancelled first, since its amounts belong to the day
    // being closed.
    if (estado != estLivre && estado != estRequerZ)
        throw EVEVaECFErro(naoLivre + " Cancele o último Documento");
    // Must come before the totals are cleared in the copy, or the report would show zeros.
    QByteArrayList linhas{Expandido("REDUCAO Z")};
    linhas << LeituraXZ(memoria_) << Rodape();

    MemoriaNaoFiscal nova = memoria_;
    LimparDocumento(nova);
    nova.ReducoesZ += 1;
    // A reduction still owed from an earlier day frees the printer for today. One made on the day
    // itself blocks it until the date changes, when Estado asks for an X reading.
    nova.Estado = estado == estRequerZ ? estLivre : estBloqueada;
    // The day's figures go back to zero. The grand total, the COO and the count of X readings are
    // left alone and run on.
    nova.CuponsCancelados = 0;
    nova.CuponsCanceladosTotal = {};
    nova.VendaBruta = {};
    nova.NumCER = 0;
    for (auto& aliquota : nova.Aliquotas)
        aliquota.TotalDia = {};
    for (auto& forma : nova.FormasPagamento)
        forma.TotalDia = {};
    for (auto& tipo : nova.ComprovantesNaoFiscais)
        tipo.TotalDia = {};
    // A new day begins in both cases. Were the old date kept after a late reduction, Estado would
    // at once require another one.
    IniciaDocumento(nova, true, linhas);
}

// The report's index is ignored. Besides a free printer, one waiting for a Z reduction or an X
// reading is accepted too.
void NaoFiscal::AbreRelatorioGerencial(int)
{
    const TVEVaECFEstado estado = Estado();
    if (estado != estLivre && estado != estRequerZ && estado != estRequerX)
        throw EVEVaECFErro(naoLivre);
    MemoriaNaoFiscal nova = memoria_;
    // Counted before the lines are built, and the lines read the copy, so after GNF 7 the report
    // prints 000008.
    nova.NumGNF += 1;
    nova.NumGRG += 1;
    nova.NumCER += 1;
    const Leiaute l = Linhas();
    QByteArrayList linhas;
    linhas << l.Centralizado("GNF:" + ZerosEsquerda(nova.NumGNF, 6).toLatin1() +
                             "         GRG:" + ZerosEsquerda(nova.NumGRG, 6).toLatin1());
    linhas << l.Tracejada() << l.Centralizado("NAO E DOCUMENTO FISCAL") << Expandido("RELATORIO GERENCIAL")
           << QByteArray();
    LimparDocumento(nova);
    nova.Estado = estRelatorio;
    // The report receives a COO like other documents but does not start a fiscal day.
    IniciaDocumento(nova, false, linhas);
}

// Goes straight to paper: no state is checked, nothing is journaled and the memory does not
// change. The wrapped pieces are joined, so one call is one transmission whatever its length.
void NaoFiscal::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    QByteArray texto;
    for (const QByteArray& parte : Linhas().Quebrado(linha))
        texto += parte + "\r\n";
    ImprimeString(texto);
}

void NaoFiscal::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&, Currency valor)
{
    if (COO.trimmed().isEmpty())
        throw EVEVaECFErro("COO inválido");
    // Comes before the references taken below, because Estado may replace memoria_.
    if (Estado() != estLivre)
        throw EVEVaECFErro(naoLivre);
    // The payments kept in memory are those of the last closed document; none means that it was
    // not a coupon with payments.
    if (memoria_.Pagamentos.empty())
        throw EVEVaECFErro("Ultimo Documento não é Cupom");
    // "123" becomes "000123", and at most six characters are kept. The number is printed as given
    // and not compared with the last coupon's.
    const QString coo = ZerosEsquerda(COO.trimmed(), 6).left(6);
    const int posicao = memoria_.PosFormaPagamento(codFormaPagto);
    if (posicao < 0)
        throw EVEVaECFErro("Posição de Pagamento: " + codFormaPagto + " inválida");
    // A reference into memoria_, good until IniciaDocumento replaces the value; the lines that use
    // it are finished before that.
    const TVEVaECFNaoFiscalFormaPagamento& forma = memoria_.FormasPagamento[posicao];
    // Payments refer to their form by position in the table, the same number PosFormaPagamento
    // returns.
    if (std::ranges::none_of(memoria_.Pagamentos, [&](const auto& pago) { return pago.PosFPG == posicao; }))
        throw EVEVaECFErro("Forma de Pagamento: " + forma.Descricao + " não foi utilizada no Cupom anterior");

    MemoriaNaoFiscal nova = memoria_;
    nova.NumGNF += 1;
    nova.NumCDC += 1;
    const Leiaute l = Linhas();
    QByteArrayList linhas;
    linhas << l.Centralizado("GNF:" + ZerosEsquerda(nova.NumGNF, 6).toLatin1() +
                             "         CDC:" + ZerosEsquerda(nova.NumCDC, 6).toLatin1());
    linhas << QByteArray() << l.Centralizado("COMPROVANTE NAO FISCAL VINCULADO") << QByteArray();
    linhas << l.Justificado("COO do documento de compra:|" + coo.toLatin1());
    // The closed coupon's total, which the memory keeps until the next document, also after a restart.
    linhas << l.Justificado("VALOR TOTAL DA COMPRA   R$:|" + Valor(u"##,###,##0.00", memoria_.SubTotal));
    linhas << l.Justificado(Texto(forma.Descricao).leftJustified(23, ' ', true) + " R$:|" +
                            Valor(u"##,###,##0.00", valor));
    linhas << QByteArray();
    LimparDocumento(nova);
    nova.Estado = estRelatorio;
    IniciaDocumento(nova, false, linhas);
}

void NaoFiscal::FechaRelatorio()
{
    // With no report open this does nothing, so it can be called without asking first.
    if (Estado() != estRelatorio)
        return;
    // Paper first, state second: when the footer fails, the report is still open and the closing
    // can be tried again.
    Imprimir(Rodape());
    Alterar([](MemoriaNaoFiscal& memoria) { memoria.Estado = estLivre; });
}

void NaoFiscal::AbreGaveta()
{
    // Read at the first use and then kept, so an edit of the file shows after SetNomeArqINI has
    // emptied the command. A key absent from the file gives the built-in bytes.
    if (memoria_.Comandos.Gaveta.isEmpty()) {
        const std::optional<QString> notacao = Ini::Carregar(arqINI_).Procurar("Impressora", "Comando_Abrir_Gaveta");
        memoria_.Comandos.Gaveta = notacao ? LerNotacaoDeComando(*notacao) : QByteArray("\x1Bv\x96");
    }
    ImprimeString(memoria_.Comandos.Gaveta);
}

void NaoFiscal::CortaPapel(bool corteParcial)
{
    ComandosDaImpressora& comandos = memoria_.Comandos;
    // One empty command makes both be read again, so whoever sets them through Comandos() must
    // fill both, or the one set is overwritten.
    if (comandos.CorteCompleto.isEmpty() || comandos.CorteParcial.isEmpty()) {
        const Ini ini = Ini::Carregar(arqINI_);
        const auto ler = [&](const char* chave, const char* seAusente) {
            const std::optional<QString> notacao = ini.Procurar("Impressora", chave);
            return notacao ? LerNotacaoDeComando(*notacao) : QByteArray(seAusente);
        };
        comandos.CorteCompleto = ler("Comando_Corta_Papel_Completo", "\x1Bw");
        comandos.CorteParcial = ler("Comando_Corta_Papel_Parcial", "\x1Bm");
    }
    ImprimeString(corteParcial ? comandos.CorteParcial : comandos.CorteCompleto);
    Pausar(100);
}

void NaoFiscal::MudaHorarioVerao()
{
    Alterar([](MemoriaNaoFiscal& memoria) { memoria.Verao = !memoria.Verao; });
}

void NaoFiscal::MudaHorarioVerao(bool horarioVerao)
{
    // The call below toggles, so it may run only when the value differs; this also spares a save.
    if (horarioVerao != memoria_.Verao)
        MudaHorarioVerao();
}

// Tables

void NaoFiscal::CarregaAliquotas()
{
    // Has to come first: the loop dereferences the list without a check and relies on the base
    // class to have created it.
    TVEVaECFClass::CarregaAliquotas();
    for (int posicao = 0; const TVEVaECFNaoFiscalAliquota& aliquota : memoria_.Aliquotas) {
        // Must be worked out before the increment on the next line. Position 0 is fixed and gets
        // index "01"; position 3 is the first programmed rate and gets "04".
        const bool fixa = posicao < 3;
        aliquotas_->Add({.Indice = ZerosEsquerda(++posicao, 2),
                         .Aliquota = fixa ? 0 : aliquota.Aliquota,
                         .Tipo = aliquota.ISS ? Tributo::ISSQN : Tributo::ICMS,
                         .Total = aliquota.TotalDia});
    }
}

TVEVaECFAliquota* NaoFiscal::AchaICMSAliquota(QString& aliquotaICMS)
{
    const QString codigo = aliquotaICMS.toUpper();
    if (codigo.startsWith('F') || codigo.startsWith('I') || codigo.startsWith('N')) {
        // The fixed rates are answered by their index counted from 1, so "FF" gives "01", "NN"
        // gives "02" and "II" gives "03". The null result does not mean failure here: the answer
        // is in the argument.
        aliquotaICMS = codigo.startsWith('F') ? "01" : codigo.startsWith('I') ? "03" : "02";
        return nullptr;
    }
    if (codigo.startsWith('T'))
        aliquotaICMS = "T" + ZerosEsquerda(codigo.mid(1, 2), 2);
    return TVEVaECFClass::AchaICMSAliquota(aliquotaICMS);
}

void NaoFiscal::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    const bool iss = tipo == Tributo::ISSQN;
    // A rate already present is accepted without a word and nothing is saved. The kind counts as
    // well, so 5% ICMS and 5% ISS can stand side by side.
    if (std::ranges::any_of(memoria_.Aliquotas, [&](const auto& existente) {
            return existente.Aliquota == aliquota && existente.ISS == iss;
        }))
        return;
    Alterar([&](MemoriaNaoFiscal& memoria) {
        memoria.Aliquotas.push_back({.Aliquota = aliquota, .ISS = iss, .Descricao = QString::number(aliquota)});
    });
    // When the list is not loaded there is nothing to extend; CarregaAliquotas will take the new
    // rate from the memory.
    if (aliquotas_)
        aliquotas_->Add(
            {.Indice = ZerosEsquerda(qsizetype(aliquotas_->size()) + 1, 2), .Aliquota = aliquota, .Tipo = tipo});
}

void NaoFiscal::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    for (const TVEVaECFNaoFiscalFormaPagamento& forma : memoria_.FormasPagamento)
        formasPagamento_->push_back({.Indice = forma.Indice, .Descricao = forma.Descricao, .Total = forma.TotalDia});
}

TVEVaECFFormaPagamento* NaoFiscal::AchaFPGDescricao(const QString& descricao, bool buscaExata, bool ignorarCase,
                                                    bool ignorarAcentos)
{
    // A search can write: a description that is not found is programmed and saved, and then looked
    // up again.
    if (TVEVaECFFormaPagamento* forma =
            TVEVaECFClass::AchaFPGDescricao(descricao, buscaExata, ignorarCase, ignorarAcentos))
        return forma;
    // A copy, because Programar cuts or pads the text to 20 characters and the caller's must stay
    // as it is. The second search uses the text as stored.
    QString programada = descricao;
    ProgramaFormaPagamento(programada, true, {});
    return TVEVaECFClass::AchaFPGDescricao(programada, buscaExata, ignorarCase, ignorarAcentos);
}

// Adds one entry to the table chosen by a pointer to member, which lets the same code read
// memoria_ and change the copy inside Alterar.
template <typename Tabela, typename Entrada>
void NaoFiscal::Programar(Tabela MemoriaNaoFiscal::*tabela, QString& descricao,
                          const std::function<void(const Entrada&)>& nova)
{
    // Compared as it is kept, so that a long description is not added again at every call.
    const QString procurada = descricao.left(20).trimmed().toUpper();
    // A duplicate ends the call with descricao untouched and without calling nova.
    if (std::ranges::any_of(memoria_.*tabela, [&](const auto& existente) {
            return existente.Descricao.trimmed().toUpper() == procurada;
        }))
        return;
    // Changes the caller's text too: "PIX" comes back with 17 spaces after it.
    descricao = descricao.left(20).leftJustified(20);
    Entrada entrada{.Descricao = descricao, .Indice = ZerosEsquerda(qsizetype((memoria_.*tabela).size()) + 1, 2)};
    // Saved before nova runs, so a failed write does not leave the loaded list with an entry that
    // the file lacks.
    Alterar([&](MemoriaNaoFiscal& memoria) { (memoria.*tabela).push_back(entrada); });
    nova(entrada);
}

void NaoFiscal::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    Programar<decltype(MemoriaNaoFiscal::FormasPagamento), TVEVaECFNaoFiscalFormaPagamento>(
        &MemoriaNaoFiscal::FormasPagamento, descricao, [&](const TVEVaECFNaoFiscalFormaPagamento& forma) {
            // The memory has no field for permiteVinculado, so the flag reaches just the loaded
            // list and is not there after the list is loaded again from memory.
            if (formasPagamento_)
                formasPagamento_->push_back(
                    {.Indice = forma.Indice, .Descricao = forma.Descricao, .PermiteVinculado = permiteVinculado});
        });
}

void NaoFiscal::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    for (const TVEVaECFNaoFiscalComprovanteNaoFiscal& tipo : memoria_.ComprovantesNaoFiscais)
        comprovantesNaoFiscais_->push_back(
            {.Indice = tipo.Indice, .Descricao = tipo.Descricao, .Total = tipo.TotalDia});
}

TVEVaECFComprovanteNaoFiscal* NaoFiscal::AchaCNFDescricao(const QString& descricao, bool buscaExata, bool ignorarCase)
{
    if (TVEVaECFComprovanteNaoFiscal* tipo = TVEVaECFClass::AchaCNFDescricao(descricao, buscaExata, ignorarCase))
        return tipo;
    QString programada = descricao;
    // As with payment forms, an unknown description is programmed at once, here with type "V".
    ProgramaComprovanteNaoFiscal(programada, "V", {});
    return TVEVaECFClass::AchaCNFDescricao(programada, buscaExata, ignorarCase);
}

void NaoFiscal::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString&)
{
    // A blank type counts as "V", and " v " is read the same way. Only "V" allows a linked
    // voucher, and the type itself is not saved.
    const QString qual = tipo.trimmed().isEmpty() ? "V" : tipo.trimmed().toUpper();
    Programar<decltype(MemoriaNaoFiscal::ComprovantesNaoFiscais), TVEVaECFNaoFiscalComprovanteNaoFiscal>(
        &MemoriaNaoFiscal::ComprovantesNaoFiscais, descricao, [&](const TVEVaECFNaoFiscalComprovanteNaoFiscal& nova) {
            if (comprovantesNaoFiscais_)
                comprovantesNaoFiscais_->push_back(
                    {.Indice = nova.Indice, .Descricao = nova.Descricao, .PermiteVinculado = qual == "V"});
        });
}

} // namespace velvora::ecf
